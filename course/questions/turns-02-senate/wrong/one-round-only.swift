func winningParty(_ council: String) -> String {
    var bansOnA = 0
    var bansOnB = 0
    var leftA = 0
    var leftB = 0
    for member in council {
        if member == "A" {
            if bansOnA > 0 {
                bansOnA -= 1
            } else {
                bansOnB += 1
                leftA += 1
            }
        } else {
            if bansOnB > 0 {
                bansOnB -= 1
            } else {
                bansOnA += 1
                leftB += 1
            }
        }
    }
    return leftA >= leftB ? "A" : "B"
}
