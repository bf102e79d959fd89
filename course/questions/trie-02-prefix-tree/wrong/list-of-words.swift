// Right, but keeps the words in a list and looks through all of them for each question.
final class PrefixTree {
    private var words: [String] = []

    func insert(_ word: String) {
        if !words.contains(word) {
            words.append(word)
        }
    }

    func contains(_ word: String) -> Bool {
        words.contains(word)
    }

    func hasWord(startingWith prefix: String) -> Bool {
        words.contains { $0.hasPrefix(prefix) }
    }
}
