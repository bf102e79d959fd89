func mostVowels(_ text: String, _ k: Int) -> Int {
    0
}
