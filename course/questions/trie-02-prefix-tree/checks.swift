enum Call {
    case insert(String)
    case contains(String)
    case startsWith(String)
}

/// Makes the calls on a new tree and returns the answer of each question.
func answers(_ calls: [Call]) -> [Bool] {
    let tree = PrefixTree()
    var said: [Bool] = []
    for call in calls {
        switch call {
        case .insert(let word): tree.insert(word)
        case .contains(let word): said.append(tree.contains(word))
        case .startsWith(let prefix): said.append(tree.hasWord(startingWith: prefix))
        }
    }
    return said
}

/// The word of six letters that spells `number` in base 26, lowest place first, "a" standing for 0.
func spelled(_ number: Int) -> String {
    var rest = number
    var bytes: [UInt8] = []
    for _ in 0..<6 {
        bytes.append(97 + UInt8(rest % 26))
        rest /= 26
    }
    return String(decoding: bytes, as: UTF8.self)
}

// 20 000 words, then 20 000 questions, a little over half of which find something.
let many = (0..<20_000).map { Call.insert(spelled($0 * 7_919)) }
    + (0..<10_000).map { Call.startsWith(String(spelled($0 * 7_919 + $0 % 2 * 3).prefix(4))) }
    + (0..<10_000).map { Call.contains(spelled($0 * 7_919 * 3)) }
let manyAnswers = answers(many)

expect(answers([.insert("apple"), .contains("apple"), .contains("app"), .startsWith("app")]), equals: [true, false, true], "a prefix is not a word until it is put in")
expect(answers([.insert("apple"), .insert("app"), .contains("app"), .contains("apple")]), equals: [true, true], "a word inside a longer word")
expect(answers([.contains("a"), .startsWith("a"), .startsWith("")]), equals: [false, false, false], "an empty tree holds nothing")
expect(answers([.insert("cat"), .contains("cats"), .startsWith("cats"), .startsWith(""), .contains("")]), equals: [false, false, true, false], "longer than any word, and the empty prefix")
expect(answers([.insert("bed"), .insert("bed"), .insert("bad"), .contains("bed"), .contains("bad"), .startsWith("be"), .contains("be")]), equals: [true, true, true, false], "words that share letters, one put in twice")
expect(answers([.insert("a"), .contains("a"), .startsWith("a"), .contains("b")]), equals: [true, true, false], "words of one letter")
expect(manyAnswers.count == 20_000 && manyAnswers.filter { $0 }.count == 11_667, "20 000 words, then 20 000 questions")
