func lastInCircle(_ count: Int, _ step: Int) -> Int {
    var players = Array(1...count)
    while players.count > 1 {
        players.remove(at: (step - 1) % players.count)
    }
    return players[0]
}
