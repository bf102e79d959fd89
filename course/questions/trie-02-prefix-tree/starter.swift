final class PrefixTree {
    func insert(_ word: String) {
    }

    func contains(_ word: String) -> Bool {
        false
    }

    func hasWord(startingWith prefix: String) -> Bool {
        false
    }
}
