func strongPairs(_ tools: [Int], _ parts: [Int], _ goal: Int) -> [Int] {
    tools.map { tool in
        var low = 0
        var high = parts.count
        while low < high {
            let middle = low + (high - low) / 2
            if tool * parts[middle] < goal {
                low = middle + 1
            } else {
                high = middle
            }
        }
        return parts.count - low
    }
}
