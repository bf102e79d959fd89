func timeToFinish(_ wants: [Int], _ person: Int) -> Int {
    wants.reduce(0) { $0 + min($1, wants[person]) }
}
