func afterErasing(_ typed: String) -> String {
    typed.filter { $0 != "<" }
}
