func reversedWords(_ text: String) -> String {
    String(text.reversed()).trimmingPrefixAndSuffixSpaces()
}

extension String {
    func trimmingPrefixAndSuffixSpaces() -> String {
        var characters = Substring(self)
        while characters.first == " " { characters.removeFirst() }
        while characters.last == " " { characters.removeLast() }
        return String(characters)
    }
}
