enum Call {
    case take
    case giveBack(Int)
}

/// Makes the calls on new free numbers and returns what each `take()` returned.
func taken(_ calls: [Call]) -> [Int] {
    let free = FreeNumbers()
    var numbers: [Int] = []
    for call in calls {
        switch call {
        case .take: numbers.append(free.take())
        case .giveBack(let number): free.giveBack(number)
        }
    }
    return numbers
}

// 100 000 takes, every odd number given back from the top down, then 100 000 takes more.
let busy = Array(repeating: Call.take, count: 100_000)
    + stride(from: 99_999, through: 1, by: -2).map { Call.giveBack($0) }
    + Array(repeating: Call.take, count: 50_000)
let busyTaken = Array(1...100_000) + Array(stride(from: 1, through: 99_999, by: 2))

expect(taken([.take, .take, .take]), equals: [1, 2, 3], "numbers come out from 1 up")
expect(taken([.take, .take, .giveBack(1), .take, .take]), equals: [1, 2, 1, 3], "a number given back comes out before the rest")
expect(taken([.giveBack(5), .take, .take]), equals: [1, 2], "giving back a free number changes nothing")
expect(taken([.take, .take, .take, .giveBack(2), .giveBack(2), .take, .take]), equals: [1, 2, 3, 2, 4], "a number given back twice comes out once")
expect(taken([.take, .take, .take, .giveBack(3), .giveBack(1), .take, .take, .take]), equals: [1, 2, 3, 1, 3, 4], "numbers given back out of order")
expect(taken([.take, .giveBack(1), .take, .giveBack(1), .take]), equals: [1, 1, 1], "the same number taken and given back again")
expect(taken(busy) == busyTaken, "200 000 calls")
