func winningParty(_ council: String) -> String {
    let seats = Array(council)
    var home = Array(repeating: false, count: seats.count)
    for seat in seats.indices where !home[seat] {
        if let other = (seat + 1..<seats.count).first(where: { !home[$0] && seats[$0] != seats[seat] }) {
            home[other] = true
        }
    }
    let a = seats.indices.filter { !home[$0] && seats[$0] == "A" }.count
    let b = seats.indices.filter { !home[$0] && seats[$0] == "B" }.count
    return a >= b ? "A" : "B"
}
