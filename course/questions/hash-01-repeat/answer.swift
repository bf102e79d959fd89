func hasRepeat(_ numbers: [Int]) -> Bool {
    var seen = Set<Int>()
    for number in numbers {
        if !seen.insert(number).inserted {
            return true
        }
    }
    return false
}
