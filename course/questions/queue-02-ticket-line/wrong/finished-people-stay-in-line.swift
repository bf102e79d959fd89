func timeToFinish(_ wants: [Int], _ person: Int) -> Int {
    var left = wants
    var seconds = 0
    var place = 0
    while true {
        seconds += 1
        left[place] -= 1
        if place == person && left[place] == 0 {
            return seconds
        }
        place = (place + 1) % wants.count
    }
}
