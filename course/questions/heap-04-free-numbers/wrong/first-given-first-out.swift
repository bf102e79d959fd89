// Hands out the given-back numbers in the order they came back, not the smallest first.
final class FreeNumbers {
    private var next = 1
    private var givenBack: [Int] = []
    private var front = 0
    private var waiting: Set<Int> = []

    func take() -> Int {
        if front < givenBack.count {
            let number = givenBack[front]
            front += 1
            waiting.remove(number)
            return number
        }
        next += 1
        return next - 1
    }

    func giveBack(_ number: Int) {
        if number < next && !waiting.contains(number) {
            waiting.insert(number)
            givenBack.append(number)
        }
    }
}
