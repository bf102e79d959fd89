// Hands the largest snacks to the least hungry children, wasting them.
func happyChildren(_ appetites: [Int], _ snacks: [Int]) -> Int {
    zip(appetites.sorted(), snacks.sorted(by: >)).filter { $1 >= $0 }.count
}
