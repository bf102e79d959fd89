func winningParty(_ council: String) -> String {
    council.first == "B" ? "B" : "A"
}
