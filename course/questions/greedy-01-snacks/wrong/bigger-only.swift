// Wants a snack strictly bigger than the appetite.
func happyChildren(_ appetites: [Int], _ snacks: [Int]) -> Int {
    let appetites = appetites.sorted()
    let snacks = snacks.sorted()
    var happy = 0
    for snack in snacks where happy < appetites.count && snack > appetites[happy] {
        happy += 1
    }
    return happy
}
