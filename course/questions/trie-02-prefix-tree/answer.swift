final class PrefixTree {
    private final class Node {
        var children: [Character: Node] = [:]
        var endsWord = false
    }

    private let root = Node()

    func insert(_ word: String) {
        var node = root
        for letter in word {
            if let child = node.children[letter] {
                node = child
            } else {
                let child = Node()
                node.children[letter] = child
                node = child
            }
        }
        node.endsWord = true
    }

    func contains(_ word: String) -> Bool {
        node(at: word)?.endsWord ?? false
    }

    func hasWord(startingWith prefix: String) -> Bool {
        // Every node below the root lies on some word; the root only once a word is in.
        guard let node = node(at: prefix) else { return false }
        return node !== root || !root.children.isEmpty
    }

    /// The node reached by walking down the letters of `prefix`, if every one is there.
    private func node(at prefix: String) -> Node? {
        var node = root
        for letter in prefix {
            guard let child = node.children[letter] else { return nil }
            node = child
        }
        return node
    }
}
