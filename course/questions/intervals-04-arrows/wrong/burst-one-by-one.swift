// Shoots at the end of the balloon that ends first, then looks through all balloons to
// take out those it burst, again and again: right, but up to n times n looks.
func fewestArrows(_ balloons: [[Int]]) -> Int {
    var left = balloons
    var arrows = 0
    while !left.isEmpty {
        let x = left.map { $0[1] }.min()!
        left = left.filter { !($0[0] <= x && x <= $0[1]) }
        arrows += 1
    }
    return arrows
}
