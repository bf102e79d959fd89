// Goes into every room a key opens, again and again: keys to open rooms never stop.
func canOpenEveryRoom(_ keys: [[Int]]) -> Bool {
    var opened: Set<Int> = []
    func enter(_ room: Int) {
        opened.insert(room)
        for key in keys[room] {
            enter(key)
        }
    }
    enter(0)
    return opened.count == keys.count
}
