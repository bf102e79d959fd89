func runnerUp(_ numbers: [Int]) -> Int? {
    guard Set(numbers).count >= 2 else { return nil }
    var largest = 0
    var second = 0
    for number in numbers {
        if number > largest {
            second = largest
            largest = number
        } else if number < largest && number > second {
            second = number
        }
    }
    return second
}
