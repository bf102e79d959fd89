// final class ListNode { var value: Int; var next: ListNode? }

func merged(_ a: ListNode?, _ b: ListNode?) -> ListNode? {
    a ?? b
}
