func oddThenEven(_ head: ListNode?) -> ListNode? {
    var odds: [ListNode] = []
    var evens: [ListNode] = []
    var node = head
    while let current = node {
        if current.value % 2 != 0 {
            odds.append(current)
        } else {
            evens.append(current)
        }
        node = current.next
    }
    let all = odds + evens
    for index in all.indices {
        all[index].next = index + 1 < all.count ? all[index + 1] : nil
    }
    return all.first
}
