func winningParty(_ council: String) -> String {
    let seats = Array(council)
    var home = Array(repeating: false, count: seats.count)
    let members: [Character: [Int]] = ["A": seats.indices.filter { seats[$0] == "A" },
                                       "B": seats.indices.filter { seats[$0] == "B" }]
    var first: [Character: Int] = ["A": 0, "B": 0] // each party's first seated member still in
    func stillIn(_ party: Character) -> Bool {
        first[party]! < members[party]!.count
    }
    while stillIn("A") && stillIn("B") {
        for seat in seats.indices where !home[seat] {
            let other: Character = seats[seat] == "A" ? "B" : "A"
            guard stillIn(other) else { break }
            home[members[other]![first[other]!]] = true
            first[other]! += 1
        }
    }
    return stillIn("A") ? "A" : "B"
}
