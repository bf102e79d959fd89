func canPlant(_ beds: [Int], _ seeds: Int) -> Bool {
    let empty = beds.filter { $0 == 0 }.count
    return (empty + 1) / 2 >= seeds
}
