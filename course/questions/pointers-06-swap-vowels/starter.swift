func vowelsReversed(_ text: String) -> String {
    text
}
