func digitSets(count: Int, sum: Int) -> [[Int]] {
    []
}
