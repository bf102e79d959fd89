func winningParty(_ council: String) -> String {
    var members = Array(council)
    var turn = 0
    while true {
        let party = members[turn]
        var other = (turn + 1) % members.count
        while members[other] == party {
            other = (other + 1) % members.count
            if other == turn {
                return String(party)
            }
        }
        members.remove(at: other)
        if other > turn {
            turn += 1
        }
        turn %= members.count
    }
}
