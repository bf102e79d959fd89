func timeToFinish(_ wants: [Int], _ person: Int) -> Int {
    wants[person]
}
