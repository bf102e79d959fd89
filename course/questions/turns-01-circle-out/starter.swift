func lastInCircle(_ count: Int, _ step: Int) -> Int {
    count
}
