func lastInCircle(_ count: Int, _ step: Int) -> Int {
    var players = Array(1...count)
    var place = 0
    while players.count > 1 {
        place = (place + step - 1) % players.count
        players.remove(at: place)
        place = (place + players.count - 1) % players.count
    }
    return players[0]
}
