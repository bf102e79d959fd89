// final class ListNode { var value: Int; var next: ListNode? }

func droppingAll(_ value: Int, from head: ListNode?) -> ListNode? {
    head
}
