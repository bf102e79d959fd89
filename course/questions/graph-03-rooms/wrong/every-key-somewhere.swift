// Asks only whether every locked room's key lies in some room.
func canOpenEveryRoom(_ keys: [[Int]]) -> Bool {
    let found = Set(keys.joined())
    return (1..<keys.count).allSatisfy { found.contains($0) }
}
