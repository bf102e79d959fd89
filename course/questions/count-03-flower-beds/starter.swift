func canPlant(_ beds: [Int], _ seeds: Int) -> Bool {
    seeds == 0
}
