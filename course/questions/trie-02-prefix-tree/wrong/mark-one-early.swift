// Marks the end of a word on the node before its last letter.
final class PrefixTree {
    private final class Node {
        var children: [Character: Node] = [:]
        var endsWord = false
    }

    private let root = Node()

    func insert(_ word: String) {
        var node = root
        for (place, letter) in word.enumerated() {
            if place == word.count - 1 {
                node.endsWord = true
            }
            if node.children[letter] == nil {
                node.children[letter] = Node()
            }
            node = node.children[letter]!
        }
    }

    func contains(_ word: String) -> Bool {
        var node = root
        for letter in word.dropLast() {
            guard let child = node.children[letter] else { return false }
            node = child
        }
        return node.endsWord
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
