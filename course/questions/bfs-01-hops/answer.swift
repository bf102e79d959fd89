func hops(_ count: Int, _ links: [[Int]], from start: Int) -> [Int] {
    var neighbours = Array(repeating: [Int](), count: count)
    for link in links {
        neighbours[link[0]].append(link[1])
        neighbours[link[1]].append(link[0])
    }
    var distance = Array(repeating: -1, count: count)
    distance[start] = 0
    var queue = [start]
    var front = 0
    while front < queue.count {
        let place = queue[front]
        front += 1
        for next in neighbours[place] where distance[next] == -1 {
            distance[next] = distance[place] + 1
            queue.append(next)
        }
    }
    return distance
}
