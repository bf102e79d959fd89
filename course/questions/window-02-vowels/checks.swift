expect(mostVowels("tavolin", 3), equals: 2, "the best window is in the middle")
expect(mostVowels("rhythm", 2), equals: 0, "a word without vowels")
expect(mostVowels("aeiou", 5), equals: 5, "every letter is a vowel")
expect(mostVowels("", 2), equals: 0, "empty text has no vowels")
expect(mostVowels("banana", 1), equals: 1, "a window of one letter")
expect(mostVowels("ai", 4), equals: 2, "a window longer than the text")
expect(mostVowels("baaeb", 2), equals: 2, "a window of two between consonants")
expect(mostVowels("bcdea", 2), equals: 2, "the best window is at the end")
expect(mostVowels("AEIOUx", 3), equals: 0, "capitals are not vowels here")

// 100,000 letters: "ba" over and over, then "aa"; windows of 50,000 hold 25,000 vowels, the last one more.
let text = String(repeating: "ba", count: 50_000) + "aa"
expect(mostVowels(text, 50_000), equals: 25_001, "100,002 letters in windows of 50,000")
