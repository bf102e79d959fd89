func winningParty(_ council: String) -> String {
    let a = council.filter { $0 == "A" }.count
    return a * 2 >= council.count ? "A" : "B"
}
