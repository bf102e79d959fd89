func oddThenEven(_ head: ListNode?) -> ListNode? {
    guard let head else { return nil }
    let evenHead = head.next
    var odd = head
    var even = evenHead
    while let nextOdd = even?.next {
        odd.next = nextOdd
        odd = nextOdd
        even = nextOdd.next
    }
    odd.next = evenHead
    return head
}
