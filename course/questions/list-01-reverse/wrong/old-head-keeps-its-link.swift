func reversed(_ head: ListNode?) -> ListNode? {
    guard let head, let following = head.next else { return head }
    let newHead = reversed(following)
    following.next = head
    return newHead
}
