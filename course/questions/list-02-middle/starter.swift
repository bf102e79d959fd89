// final class ListNode { var value: Int; var next: ListNode? }

func middle(_ head: ListNode?) -> ListNode? {
    head
}
