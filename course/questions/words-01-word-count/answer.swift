func wordCount(_ text: String) -> Int {
    var count = 0
    var previous: Character = " "
    for character in text {
        if character != " " && previous == " " {
            count += 1
        }
        previous = character
    }
    return count
}
