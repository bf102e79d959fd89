// final class ListNode { var value: Int; var next: ListNode? }

func reversed(_ head: ListNode?) -> ListNode? {
    head
}
