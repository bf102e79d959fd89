/// A word of 500 letters that spells its place numbers by the given rule.
func spelled(_ letter: (Int) -> Int) -> String {
    String(decoding: (0..<500).map { UInt8(97 + letter($0) % 26) }, as: UTF8.self)
}

let long = spelled { $0 % 3 != 0 ? $0 * 7 : $0 * $0 }
let longer = spelled { $0 % 2 != 0 ? $0 * 11 : $0 * 5 + 3 }

expect(editDistance(from: "house", to: "mouse"), equals: 1, "one letter replaced")
expect(editDistance(from: "abcdef", to: "bcdefa"), equals: 2, "a letter moved from the front to the end")
expect([editDistance(from: "", to: "abc"), editDistance(from: "abc", to: "")], equals: [3, 3], "from or to the empty word")
expect(editDistance(from: "same", to: "same"), equals: 0, "the same word")
expect(editDistance(from: "lamp", to: "plum"), equals: 3, "replacing is one edit, not two")
expect(editDistance(from: "form", to: "from"), equals: 2, "two letters swapped")
expect(editDistance(from: long, to: longer), equals: 444, "two words of 500 letters")
