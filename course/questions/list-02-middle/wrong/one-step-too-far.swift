func middle(_ head: ListNode?) -> ListNode? {
    var slow = head
    var fast = head
    while fast != nil {
        slow = slow?.next
        fast = fast?.next?.next
    }
    return slow ?? head
}
