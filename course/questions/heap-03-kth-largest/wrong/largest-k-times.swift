// Takes out the largest number k times, looking through all of them each time: right, but
// in time n times k.
func kthLargest(_ numbers: [Int], _ k: Int) -> Int {
    var left = numbers
    var found = 0
    for _ in 0..<k {
        var largest = 0
        for index in left.indices where left[index] > left[largest] {
            largest = index
        }
        found = left.remove(at: largest)
    }
    return found
}
