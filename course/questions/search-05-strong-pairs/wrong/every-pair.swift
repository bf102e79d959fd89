func strongPairs(_ tools: [Int], _ parts: [Int], _ goal: Int) -> [Int] {
    tools.map { tool in
        parts.filter { tool * $0 >= goal }.count
    }
}
