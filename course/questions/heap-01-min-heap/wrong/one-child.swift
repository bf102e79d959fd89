// Swaps a number down with its left child only, so the right side is never put in order.
struct MinHeap {
    private var items: [Int] = []

    var count: Int { items.count }

    mutating func push(_ value: Int) {
        items.append(value)
        var child = items.count - 1
        while child > 0 {
            let parent = (child - 1) / 2
            if items[parent] <= items[child] {
                break
            }
            items.swapAt(child, parent)
            child = parent
        }
    }

    mutating func pop() -> Int? {
        guard !items.isEmpty else { return nil }
        items.swapAt(0, items.count - 1)
        let smallest = items.removeLast()
        var parent = 0
        while 2 * parent + 1 < items.count && items[2 * parent + 1] < items[parent] {
            items.swapAt(parent, 2 * parent + 1)
            parent = 2 * parent + 1
        }
        return smallest
    }
}
