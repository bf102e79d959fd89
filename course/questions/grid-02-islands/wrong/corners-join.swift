// Joins land across corners too.
func islandCount(_ map: [String]) -> Int {
    var cells = map.map(Array.init)
    var islands = 0
    for row in cells.indices {
        for column in cells[row].indices where cells[row][column] == "#" {
            islands += 1
            cells[row][column] = "."
            var waiting = [(row, column)]
            while let (r, c) = waiting.popLast() {
                for dr in -1...1 {
                    for dc in -1...1 where cells.indices.contains(r + dr) && cells[r + dr].indices.contains(c + dc) {
                        if cells[r + dr][c + dc] == "#" {
                            cells[r + dr][c + dc] = "."
                            waiting.append((r + dr, c + dc))
                        }
                    }
                }
            }
        }
    }
    return islands
}
