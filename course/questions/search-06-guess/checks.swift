/// A secret that answers hints and counts them.
final class Game {
    let secret: Int
    private(set) var hints = 0

    init(secret: Int) {
        self.secret = secret
    }

    func hint(_ guess: Int) -> Int {
        hints += 1
        return guess == secret ? 0 : guess > secret ? -1 : 1
    }
}

/// The number found and the hints asked, for a secret in 1...n.
func play(upTo n: Int, secret: Int) -> (found: Int, hints: Int) {
    let game = Game(secret: secret)
    let found = findSecret(upTo: n, hint: game.hint)
    return (found, game.hints)
}

let largest = 2_147_483_647

expect(play(upTo: 10, secret: 6).found, equals: 6, "a secret in the middle")
expect(play(upTo: 1, secret: 1).found, equals: 1, "only one number to choose")
expect(play(upTo: 100, secret: 1).found, equals: 1, "the smallest number")
expect(play(upTo: 100, secret: 100).found, equals: 100, "the largest number")
expect(play(upTo: 2, secret: 2).found, equals: 2, "the second of two")
expect(play(upTo: largest, secret: largest - 1).found, equals: largest - 1, "near the top of the largest range")
expect(play(upTo: largest, secret: 1_234_567).hints <= 32, "at most 32 hints for the largest range")
