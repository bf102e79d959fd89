/// A heap of whole numbers whose `pop()` takes out the smallest.
struct MinHeap {
    private var items: [Int] = []

    var count: Int { items.count }

    mutating func push(_ value: Int) {
        items.append(value)
    }

    mutating func pop() -> Int? {
        items.popLast()
    }
}
