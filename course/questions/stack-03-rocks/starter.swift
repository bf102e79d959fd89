func afterCollisions(_ rocks: [Int]) -> [Int] {
    rocks
}
