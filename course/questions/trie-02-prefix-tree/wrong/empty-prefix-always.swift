// Starts every walk at the root and says yes to the empty prefix even when no word is in.
final class PrefixTree {
    private final class Node {
        var children: [Character: Node] = [:]
        var endsWord = false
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
        node.endsWord = true
    }

    func contains(_ word: String) -> Bool {
        find(word)?.endsWord ?? false
    }

    func hasWord(startingWith prefix: String) -> Bool {
        find(prefix) != nil
    }

    private func find(_ prefix: String) -> Node? {
        var node = root
        for letter in prefix {
            guard let child = node.children[letter] else { return nil }
            node = child
        }
        return node
    }
}
