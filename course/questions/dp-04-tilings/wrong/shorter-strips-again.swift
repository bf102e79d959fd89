// Right, but asks for the counts of shorter strips again and again without remembering
// them: the work more than doubles with every column.
func tilings(_ n: Int) -> Int {
    let modulus = 1_000_000_007
    func flat(_ k: Int) -> Int {
        if k <= 1 {
            return 1
        }
        return (flat(k - 1) + flat(k - 2) + 2 * jutting(k - 2)) % modulus
    }
    func jutting(_ k: Int) -> Int {
        if k == 0 {
            return 0
        }
        return (flat(k - 1) + jutting(k - 1)) % modulus
    }
    return flat(n)
}
