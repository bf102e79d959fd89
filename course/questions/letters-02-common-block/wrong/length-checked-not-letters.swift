func sharedBlock(_ a: String, _ b: String) -> String {
    var x = a.count
    var y = b.count
    while y != 0 {
        (x, y) = (y, x % y)
    }
    return String(a.prefix(x))
}
