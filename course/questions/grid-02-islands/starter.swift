func islandCount(_ map: [String]) -> Int {
    map.contains { $0.contains("#") } ? 1 : 0
}
