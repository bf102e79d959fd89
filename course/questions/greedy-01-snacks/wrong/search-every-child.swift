// For each child, looks through all the snacks left for the smallest big enough one:
// right, but children times snacks looks.
func happyChildren(_ appetites: [Int], _ snacks: [Int]) -> Int {
    var left = snacks
    var happy = 0
    for appetite in appetites.sorted() {
        var best = -1
        for index in left.indices where left[index] >= appetite && (best == -1 || left[index] < left[best]) {
            best = index
        }
        if best >= 0 {
            left[best] = Int.min
            happy += 1
        }
    }
    return happy
}
