func afterCollisions(_ rocks: [Int]) -> [Int] {
    var left: [Int] = []
    for rock in rocks {
        if rock > 0 {
            left.append(rock)
            continue
        }
        var standing = true
        while standing, let top = left.last, top > 0 {
            if top < -rock {
                left.removeLast()
            } else {
                if top == -rock {
                    left.removeLast()
                }
                standing = false
            }
        }
        if standing && left.isEmpty {
            left.append(rock)
        }
    }
    return left
}
