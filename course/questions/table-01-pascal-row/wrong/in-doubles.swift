// Works each entry out from the one before with Double, which cannot hold the largest
// entries exactly.
func pascalRow(_ n: Int) -> [Int] {
    var row = [1]
    var entry = 1.0
    for k in stride(from: 1, through: n, by: 1) {
        entry = entry * Double(n - k + 1) / Double(k)
        row.append(Int(entry.rounded()))
    }
    return row
}
