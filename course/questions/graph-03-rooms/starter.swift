func canOpenEveryRoom(_ keys: [[Int]]) -> Bool {
    keys.count <= 1
}
