/// Squeezes a copy of `numbers` and reads back the values kept at its start.
func kept(_ numbers: [Int]) -> [Int] {
    var numbers = numbers
    let count = squeezed(&numbers)
    guard (0...numbers.count).contains(count) else { return [count] }
    return Array(numbers.prefix(count))
}

expect(kept([1, 1, 2, 3, 3, 3]), equals: [1, 2, 3], "repeats of several values")
expect(kept([-4, -4, -1, 0, 0, 6]), equals: [-4, -1, 0, 6], "values below zero and zero")
expect(kept([7, 7, 7, 7]), equals: [7], "one value throughout")
expect(kept([2, 5, 9]), equals: [2, 5, 9], "no repeats, nothing moves")
expect(kept([3, 8, 8]), equals: [3, 8], "a repeat at the end")
expect(kept([5]), equals: [5], "one number")
expect(kept([]), equals: [], "no numbers")
