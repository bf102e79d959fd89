func runnerUp(_ numbers: [Int]) -> Int? {
    var largest: Int?
    var second: Int?
    for number in numbers {
        if let best = largest, number <= best {
            if number < best, number > second ?? Int.min {
                second = number
            }
        } else {
            largest = number
        }
    }
    return second
}
