func productsOfOthers(_ numbers: [Int]) -> [Int] {
    numbers
}
