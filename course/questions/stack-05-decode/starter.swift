func unpacked(_ packed: String) -> String {
    packed.filter { $0.isLetter }
}
