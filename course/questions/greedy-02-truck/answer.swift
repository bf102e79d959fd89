func mostUnits(_ boxes: [[Int]], capacity: Int) -> Int {
    var room = capacity
    var units = 0
    for box in boxes.sorted(by: { $0[1] > $1[1] }) where room > 0 {
        let taken = min(box[0], room)
        units += taken * box[1]
        room -= taken
    }
    return units
}
