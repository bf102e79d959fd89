func afterErasing(_ typed: String) -> String {
    let marks = typed.filter { $0 == "<" }.count
    return String(typed.filter { $0 != "<" }.dropLast(marks))
}
