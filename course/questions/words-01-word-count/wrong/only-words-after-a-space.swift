func wordCount(_ text: String) -> Int {
    let characters = Array(text)
    var count = 0
    for index in characters.indices.dropFirst() where characters[index] != " " && characters[index - 1] == " " {
        count += 1
    }
    return count
}
