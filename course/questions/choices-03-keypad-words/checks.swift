/// Every string of one letter from each group, in alphabetical order.
func combined(_ groups: [String]) -> [String] {
    groups.reduce([""]) { starts, group in starts.flatMap { start in group.map { start + String($0) } } }
}

let fourKeys = combined(["abc", "ghi", "pqrs", "wxyz"])

expect(keypadWords("23").sorted(), equals: ["ad", "ae", "af", "bd", "be", "bf", "cd", "ce", "cf"], "two keys of three letters")
expect(keypadWords(""), equals: [], "no keys: no strings, not one empty string")
expect(keypadWords("7").sorted(), equals: ["p", "q", "r", "s"], "one key with four letters")
expect(keypadWords("99").count, equals: 16, "a key pressed twice")
expect(Array(keypadWords("79").sorted().prefix(5)), equals: ["pw", "px", "py", "pz", "qw"], "four-letter keys keep their last letters")
expect(keypadWords("2479").sorted(), equals: fourKeys, "four keys make 144 strings")
