/// A word of 1 000 letters that spells its place numbers by the given rule.
func spelled(_ letter: (Int) -> Int) -> String {
    String(decoding: (0..<1_000).map { UInt8(97 + letter($0) % 26) }, as: UTF8.self)
}

let long = spelled { $0 % 3 != 0 ? $0 * 7 : $0 * $0 }
let longer = spelled { $0 % 2 != 0 ? $0 * 11 : $0 * 5 + 3 }

expect(longestShared("stone", "tones"), equals: 4, "the first match is not the best")
expect(longestShared("planet", "plant"), equals: 5, "the shared letters need not stand together")
expect([longestShared("", ""), longestShared("abc", "")], equals: [0, 0], "an empty word")
expect(longestShared("same", "same"), equals: 4, "the same word")
expect(longestShared("abc", "xyz"), equals: 0, "nothing shared")
expect(longestShared("banana", "atana"), equals: 4, "repeated letters")
expect(longestShared("stone", "notes"), equals: 2, "letters shared but in another order")
expect(longestShared(long, longer), equals: 295, "two words of 1 000 letters")
