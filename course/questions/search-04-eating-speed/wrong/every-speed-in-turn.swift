func slowestSpeed(_ pages: [Int], hours: Int) -> Int {
    var speed = 1
    while pages.reduce(0, { $0 + ($1 + speed - 1) / speed }) > hours {
        speed += 1
    }
    return speed
}
