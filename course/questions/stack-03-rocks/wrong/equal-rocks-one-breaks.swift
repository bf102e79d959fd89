func afterCollisions(_ rocks: [Int]) -> [Int] {
    var left: [Int] = []
    for rock in rocks {
        var standing = true
        while standing, rock < 0, let top = left.last, top > 0 {
            if top <= -rock {
                left.removeLast()
            } else {
                standing = false
            }
        }
        if standing {
            left.append(rock)
        }
    }
    return left
}
