// Follows each known ratio only from its first name to its second.
func ratios(_ known: [(String, String, Double)], _ asked: [(String, String)]) -> [Double] {
    var links: [String: [(name: String, weight: Double)]] = [:]
    var names: Set<String> = []
    for (a, b, ratio) in known {
        links[a, default: []].append((b, ratio))
        names.formUnion([a, b])
    }
    func ratio(_ x: String, _ y: String) -> Double {
        guard names.contains(x), names.contains(y) else { return -1 }
        var found: [String: Double] = [x: 1]
        var waiting = [x]
        while let name = waiting.popLast() {
            if name == y {
                return found[name]!
            }
            for link in links[name, default: []] where found[link.name] == nil {
                found[link.name] = found[name]! * link.weight
                waiting.append(link.name)
            }
        }
        return -1
    }
    return asked.map { ratio($0.0, $0.1) }
}
