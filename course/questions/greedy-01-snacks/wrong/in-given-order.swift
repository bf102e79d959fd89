// Gives the snacks to the children in the order both are listed.
func happyChildren(_ appetites: [Int], _ snacks: [Int]) -> Int {
    zip(appetites, snacks).filter { $1 >= $0 }.count
}
