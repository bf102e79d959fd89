func ratios(_ known: [(String, String, Double)], _ asked: [(String, String)]) -> [Double] {
    var links: [String: [(name: String, weight: Double)]] = [:]
    for (a, b, ratio) in known {
        links[a, default: []].append((b, ratio))
        links[b, default: []].append((a, 1 / ratio))
    }

    // Walks from x, carrying x divided by each name reached, until y is reached.
    func ratio(_ x: String, _ y: String) -> Double {
        guard links[x] != nil, links[y] != nil else { return -1 }
        var found: [String: Double] = [x: 1]
        var waiting = [x]
        while let name = waiting.popLast() {
            if name == y {
                return found[name]!
            }
            for link in links[name]! where found[link.name] == nil {
                found[link.name] = found[name]! * link.weight
                waiting.append(link.name)
            }
        }
        return -1
    }

    return asked.map { ratio($0.0, $0.1) }
}
