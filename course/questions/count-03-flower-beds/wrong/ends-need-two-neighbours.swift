func canPlant(_ beds: [Int], _ seeds: Int) -> Bool {
    var beds = beds
    var planted = 0
    guard beds.count >= 3 else { return seeds == 0 }
    for index in 1..<beds.count - 1 where beds[index] == 0 && beds[index - 1] == 0 && beds[index + 1] == 0 {
        beds[index] = 1
        planted += 1
    }
    return planted >= seeds
}
