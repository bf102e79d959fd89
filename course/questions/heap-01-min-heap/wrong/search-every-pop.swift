// Pushes by appending and pops by looking through every number for the smallest: right,
// but each pop takes time in proportion to n.
struct MinHeap {
    private var items: [Int] = []

    var count: Int { items.count }

    mutating func push(_ value: Int) {
        items.append(value)
    }

    mutating func pop() -> Int? {
        guard var smallest = items.indices.first else { return nil }
        for index in items.indices where items[index] < items[smallest] {
            smallest = index
        }
        return items.remove(at: smallest)
    }
}
