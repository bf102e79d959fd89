// Goes through the rooms once, in number order, taking the keys of each room it can open.
func canOpenEveryRoom(_ keys: [[Int]]) -> Bool {
    var held: Set<Int> = [0]
    for room in keys.indices where held.contains(room) {
        held.formUnion(keys[room])
    }
    return held.count == keys.count
}
