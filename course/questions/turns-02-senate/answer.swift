func winningParty(_ council: String) -> String {
    let seats = Array(council)
    var a = seats.indices.filter { seats[$0] == "A" }
    var b = seats.indices.filter { seats[$0] == "B" }
    var frontA = 0
    var frontB = 0
    while frontA < a.count && frontB < b.count {
        let seatA = a[frontA]
        let seatB = b[frontB]
        frontA += 1
        frontB += 1
        if seatA < seatB {
            a.append(seatA + seats.count)
        } else {
            b.append(seatB + seats.count)
        }
    }
    return frontA < a.count ? "A" : "B"
}
