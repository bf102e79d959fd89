func vowelsReversed(_ text: String) -> String {
    String(text.reversed())
}
