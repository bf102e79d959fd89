func bestBlock(_ numbers: [Int], _ k: Int) -> Int? {
    nil
}
