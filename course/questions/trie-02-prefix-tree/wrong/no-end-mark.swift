// Keeps no mark where a word ends, so any prefix of a word counts as a word.
final class PrefixTree {
    private final class Node {
        var children: [Character: Node] = [:]
    }

    private let root = Node()

    func insert(_ word: String) {
        var node = root
        for letter in word {
            if node.children[letter] == nil {
                node.children[letter] = Node()
            }
            node = node.children[letter]!
        }
    }

    func contains(_ word: String) -> Bool {
        hasWord(startingWith: word)
    }

    func hasWord(startingWith prefix: String) -> Bool {
        var node = root
        for letter in prefix {
            guard let child = node.children[letter] else { return false }
            node = child
        }
        return node !== root || !root.children.isEmpty
    }
}
