// Walks deep first and keeps the distance of the first route found.
func hops(_ count: Int, _ links: [[Int]], from start: Int) -> [Int] {
    var neighbours = Array(repeating: [Int](), count: count)
    for link in links {
        neighbours[link[0]].append(link[1])
        neighbours[link[1]].append(link[0])
    }
    var distance = Array(repeating: -1, count: count)
    func visit(_ place: Int, _ steps: Int) {
        distance[place] = steps
        for next in neighbours[place] where distance[next] == -1 {
            visit(next, steps + 1)
        }
    }
    visit(start, 0)
    return distance
}
