let falling = Array((1...100_000).reversed())

expect(seaView([4, 2, 3, 1]), equals: [0, 2, 3], "a lower building between two that see")
expect(seaView([2, 2]), equals: [1], "a building as tall hides the view")
expect(seaView([]), equals: [], "no buildings")
expect(seaView([5]), equals: [0], "one building sees the sea")
expect(seaView([1, 2, 3, 4]), equals: [3], "rising towards the sea: only the last")
expect(seaView([-1, -3, -2]), equals: [0, 2], "heights below zero")
expect(seaView(falling) == Array(0..<100_000), "100 000 buildings falling towards the sea")
