// final class ListNode { var value: Int; var next: ListNode? }

func largestTwinSum(_ head: ListNode?) -> Int {
    0
}
