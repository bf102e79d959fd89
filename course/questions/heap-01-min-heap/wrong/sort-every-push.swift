// Sorts the whole array after each push: right, but a push costs n log n.
struct MinHeap {
    private var items: [Int] = []

    var count: Int { items.count }

    mutating func push(_ value: Int) {
        items.append(value)
        items.sort(by: >)
    }

    mutating func pop() -> Int? {
        items.popLast()
    }
}
