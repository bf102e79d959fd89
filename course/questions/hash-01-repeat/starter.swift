func hasRepeat(_ numbers: [Int]) -> Bool {
    false
}
