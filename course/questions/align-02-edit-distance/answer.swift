func editDistance(from source: String, to target: String) -> Int {
    let (source, target) = (Array(source.utf8), Array(target.utf8))
    // One row of the table at a time: the edits from the first i letters of source.
    var previous = Array(0...target.count)
    for i in source.indices {
        var row = [i + 1]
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
