func hasRisingThree(_ numbers: [Int]) -> Bool {
    false
}
