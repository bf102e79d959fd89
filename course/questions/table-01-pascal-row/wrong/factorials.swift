// Works each entry out as n! / (k! (n - k)!), and the factorials overflow past 20.
func pascalRow(_ n: Int) -> [Int] {
    func factorial(_ m: Int) -> Int {
        (1...max(m, 1)).reduce(1, *)
    }
    return (0...n).map { factorial(n) / (factorial($0) * factorial(n - $0)) }
}
