/// A binary heap, given ready-made: `pop()` takes out the element that `comesFirst` puts
/// before every other, and `push` and `pop` take time in proportion to log n.
/// `Heap<Int>(<)` pops the smallest first, `Heap<Int>(>)` the largest.
struct Heap<Element> {
    private var items: [Element] = []
    private let comesFirst: (Element, Element) -> Bool

    init(_ comesFirst: @escaping (Element, Element) -> Bool) {
        self.comesFirst = comesFirst
    }

    var count: Int { items.count }
    var top: Element? { items.first }

    mutating func push(_ element: Element) {
        items.append(element)
        var child = items.count - 1
        while child > 0 {
            let parent = (child - 1) / 2
            if !comesFirst(items[child], items[parent]) {
                break
            }
            items.swapAt(child, parent)
            child = parent
        }
    }

    mutating func pop() -> Element? {
        guard !items.isEmpty else { return nil }
        items.swapAt(0, items.count - 1)
        let first = items.removeLast()
        var parent = 0
        while true {
            let left = 2 * parent + 1
            let right = left + 1
            var chosen = parent
            if left < items.count && comesFirst(items[left], items[chosen]) {
                chosen = left
            }
            if right < items.count && comesFirst(items[right], items[chosen]) {
                chosen = right
            }
            if chosen == parent {
                break
            }
            items.swapAt(parent, chosen)
            parent = chosen
        }
        return first
    }
}

func bestScore(_ strength: [Int], _ steadiness: [Int], k: Int) -> Int {
    strength.sorted(by: >).prefix(k).reduce(0, +) * (steadiness.min() ?? 0)
}
