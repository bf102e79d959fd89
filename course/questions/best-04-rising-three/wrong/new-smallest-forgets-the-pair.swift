func hasRisingThree(_ numbers: [Int]) -> Bool {
    var smallest = Int.max
    var middle = Int.max
    for number in numbers {
        if number <= smallest {
            smallest = number
            middle = Int.max
        } else if number <= middle {
            middle = number
        } else {
            return true
        }
    }
    return false
}
