func hasRisingThree(_ numbers: [Int]) -> Bool {
    var smallest = Int.max
    var middle = Int.max // the smallest number seen with a smaller one before it
    for number in numbers {
        if number <= smallest {
            smallest = number
        } else if number <= middle {
            middle = number
        } else {
            return true
        }
    }
    return false
}
