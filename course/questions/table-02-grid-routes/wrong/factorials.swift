// Works the count out as (rows + columns - 2)! / ((rows - 1)! (columns - 1)!), and the
// factorials overflow past 20.
func routes(rows: Int, columns: Int) -> Int {
    func factorial(_ m: Int) -> Int {
        (1...max(m, 1)).reduce(1, *)
    }
    return factorial(rows + columns - 2) / (factorial(rows - 1) * factorial(columns - 1))
}
