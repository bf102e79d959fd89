func canOpenEveryRoom(_ keys: [[Int]]) -> Bool {
    var opened = Array(repeating: false, count: keys.count)
    opened[0] = true
    var openedCount = 1
    var waiting = [0]
    while let room = waiting.popLast() {
        for key in keys[room] where !opened[key] {
            opened[key] = true
            openedCount += 1
            waiting.append(key)
        }
    }
    return openedCount == keys.count
}
