// Takes a kind only when all its boxes fit.
func mostUnits(_ boxes: [[Int]], capacity: Int) -> Int {
    var room = capacity
    var units = 0
    for box in boxes.sorted(by: { $0[1] > $1[1] }) where box[0] <= room {
        units += box[0] * box[1]
        room -= box[0]
    }
    return units
}
