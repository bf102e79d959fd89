// Keeps the taken numbers in a set and looks for the first free one from 1 up on every
// take: right, but each take walks past every number taken so far.
final class FreeNumbers {
    private var taken: Set<Int> = []

    func take() -> Int {
        var number = 1
        while taken.contains(number) {
            number += 1
        }
        taken.insert(number)
        return number
    }

    func giveBack(_ number: Int) {
        taken.remove(number)
    }
}
