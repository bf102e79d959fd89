// Stops swapping down one place early: a right child at the very end is never compared.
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
        while true {
            let left = 2 * parent + 1
            let right = left + 1
            var smaller = parent
            if left < items.count && items[left] < items[smaller] {
                smaller = left
            }
            if right < items.count - 1 && items[right] < items[smaller] {
                smaller = right
            }
            if smaller == parent {
                break
            }
            items.swapAt(parent, smaller)
            parent = smaller
        }
        return smallest
    }
}
