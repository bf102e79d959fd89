func canPlant(_ beds: [Int], _ seeds: Int) -> Bool {
    var planted = 0
    for index in beds.indices where beds[index] == 0 {
        let leftEmpty = index == 0 || beds[index - 1] == 0
        let rightEmpty = index == beds.count - 1 || beds[index + 1] == 0
        if leftEmpty && rightEmpty {
            planted += 1
        }
    }
    return planted >= seeds
}
