func afterCollisions(_ rocks: [Int]) -> [Int] {
    var left: [Int] = []
    for rock in rocks {
        if rock < 0, let top = left.last, top > 0 {
            if top < -rock {
                left.removeLast()
                left.append(rock)
            } else if top == -rock {
                left.removeLast()
            }
        } else {
            left.append(rock)
        }
    }
    return left
}
