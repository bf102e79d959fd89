/// Each value to six decimals, half away from zero.
func rounded(_ values: [Double]) -> [Double] {
    values.map { value in
        let scaled = value * 1_000_000
        return Double(Int(scaled < 0 ? scaled - 0.5 : scaled + 0.5)) / 1_000_000
    }
}

expect(rounded(ratios([("a", "b", 2), ("b", "c", 3)], [("a", "c"), ("c", "a"), ("b", "b"), ("z", "z"), ("a", "z")])), equals: [6, 0.166667, 1, -1, -1], "a chain of two ratios, both ways")
expect(rounded(ratios([("a", "b", 4)], [("b", "a")])), equals: [0.25], "a ratio turned round")
expect(rounded(ratios([("a", "b", 2)], [("x", "x")])), equals: [-1], "an unknown name, even divided by itself")
expect(rounded(ratios([("a", "b", 2), ("c", "d", 4)], [("a", "d"), ("d", "c")])), equals: [-1, 0.25], "names with no chain between them")
expect(rounded(ratios([("x", "y", 0.5), ("y", "z", 4), ("w", "y", 3)], [("x", "w"), ("z", "w")])), equals: [0.166667, 0.083333], "a chain that branches")
expect(rounded(ratios([("a", "b", 2)], [])), equals: [], "no questions, no answers")
