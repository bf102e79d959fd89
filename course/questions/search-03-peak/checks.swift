func isPeak(_ index: Int, in numbers: [Int]) -> Bool {
    guard numbers.indices.contains(index) else { return false }
    let left = index > 0 ? numbers[index - 1] : Int.min
    let right = index < numbers.count - 1 ? numbers[index + 1] : Int.min
    return numbers[index] > left && numbers[index] > right
}

expect(anyPeak([1, 3, 2]), equals: 1, "the peak is in the middle")
expect(anyPeak([1, 2, 3]), equals: 2, "the peak is at the end")
expect(anyPeak([5]), equals: 0, "one element is a peak")
expect(isPeak(anyPeak([3, 1, 4, 2, 6, 5]), in: [3, 1, 4, 2, 6, 5]), "one of several peaks")
expect(anyPeak([-3, -2, -4]), equals: 1, "numbers below zero")
expect(anyPeak([9, 4, 1]), equals: 0, "the peak is at the start")

// A million numbers rising to 700,000 and falling after it, searched 2,000 times.
let mountain = (0..<1_000_000).map { $0 <= 700_000 ? $0 : 1_400_000 - $0 }
expect((0..<2_000).allSatisfy { _ in anyPeak(mountain) == 700_000 }, "2,000 searches in a million numbers")
