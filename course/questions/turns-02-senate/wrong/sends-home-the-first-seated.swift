func winningParty(_ council: String) -> String {
    var members = Array(council)
    var turn = 0
    while Set(members).count > 1 {
        let party = members[turn]
        let other = members.firstIndex { $0 != party }!
        members.remove(at: other)
        if other > turn {
            turn += 1
        }
        turn %= members.count
    }
    return String(members[0])
}
