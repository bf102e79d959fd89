// final class ListNode { var value: Int; var next: ListNode? }

func oddThenEven(_ head: ListNode?) -> ListNode? {
    head
}
