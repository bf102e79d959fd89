/// Pushes every value, then pops until the heap is empty.
func drained(_ values: [Int]) -> [Int] {
    var heap = MinHeap()
    for value in values {
        heap.push(value)
    }
    var popped: [Int] = []
    while let value = heap.pop() {
        popped.append(value)
    }
    return popped
}

/// Pushes 5 and 2, pops, pushes 1 and 7, pops twice, pushes 3 and pops; returns the numbers
/// that came out, then the count left.
func inTurn() -> [Int] {
    var heap = MinHeap()
    var popped: [Int] = []
    heap.push(5)
    heap.push(2)
    popped.append(heap.pop() ?? -1)
    heap.push(1)
    heap.push(7)
    popped.append(heap.pop() ?? -1)
    popped.append(heap.pop() ?? -1)
    heap.push(3)
    popped.append(heap.pop() ?? -1)
    return popped + [heap.count]
}

var empty = MinHeap()
let scrambled = (0..<100_000).map { ($0 * 7_919) % 100_003 - 50_000 }

expect(drained([5, 3, 8, 1, 9, 2]), equals: [1, 2, 3, 5, 8, 9], "the smallest comes out first, every time")
expect(empty.pop() == nil && empty.count == 0, "an empty heap pops nil")
expect(drained([4, 1, 4, 1, 4]), equals: [1, 1, 4, 4, 4], "repeated numbers come out as often as they went in")
expect(drained([-2, 7, -9, 0]), equals: [-9, -2, 0, 7], "numbers below zero")
expect(drained([9, 8, 7, 6, 5, 4, 3, 2, 1]), equals: [1, 2, 3, 4, 5, 6, 7, 8, 9], "pushed from the largest down")
expect(inTurn(), equals: [2, 1, 5, 3, 1], "pushes and pops in turn, and the count left")
expect(drained(scrambled) == scrambled.sorted(), "100 000 numbers in and out")
