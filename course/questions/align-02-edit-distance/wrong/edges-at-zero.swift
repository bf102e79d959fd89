// Starts the table's first row and column at 0, as if the empty word needed no edits.
func editDistance(from source: String, to target: String) -> Int {
    let (source, target) = (Array(source), Array(target))
    var previous = Array(repeating: 0, count: target.count + 1)
    for i in source.indices {
        var row = [0]
        for j in target.indices {
            if source[i] == target[j] {
                row.append(previous[j])
            } else {
                row.append(1 + min(previous[j], previous[j + 1], row[j]))
            }
        }
        previous = row
    }
    return previous[target.count]
}
