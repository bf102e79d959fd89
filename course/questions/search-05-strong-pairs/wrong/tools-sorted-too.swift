func strongPairs(_ tools: [Int], _ parts: [Int], _ goal: Int) -> [Int] {
    let sorted = parts.sorted()
    return tools.sorted().map { tool in
        var low = 0
        var high = sorted.count
        while low < high {
            let middle = low + (high - low) / 2
            if tool * sorted[middle] < goal {
                low = middle + 1
            } else {
                high = middle
            }
        }
        return sorted.count - low
    }
}
