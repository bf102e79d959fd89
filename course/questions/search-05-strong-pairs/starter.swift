func strongPairs(_ tools: [Int], _ parts: [Int], _ goal: Int) -> [Int] {
    tools.map { _ in 0 }
}
