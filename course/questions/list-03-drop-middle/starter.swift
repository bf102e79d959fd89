// final class ListNode { var value: Int; var next: ListNode? }

func droppingMiddle(_ head: ListNode?) -> ListNode? {
    head
}
