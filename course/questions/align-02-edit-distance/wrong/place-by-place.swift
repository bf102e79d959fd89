// Compares the words place by place and adds the difference in length.
func editDistance(from source: String, to target: String) -> Int {
    zip(source, target).filter { $0 != $1 }.count + abs(source.count - target.count)
}
