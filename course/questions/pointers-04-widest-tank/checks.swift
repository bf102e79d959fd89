expect(mostWater([2, 5, 4, 1, 6, 3]), equals: 15, "the best pair is inside")
expect(mostWater([]), equals: 0, "no walls hold nothing")
expect(mostWater([7]), equals: 0, "one wall holds nothing")
expect(mostWater([3, 3]), equals: 3, "two equal walls side by side")
expect(mostWater([1, 1, 1, 1]), equals: 3, "equal walls: the outer pair is best")
expect(mostWater([5, 1, 1, 5]), equals: 15, "the best pair is the two ends")
expect(mostWater([1, 8, 6, 2, 5, 4, 8, 3, 7]), equals: 49, "a tall wall near each end")

// 100,000 walls rising one by one: the best pair is the middle wall and the last one.
let walls = Array(1...100_000)
expect(mostWater(walls), equals: 2_500_000_000, "100,000 walls, each one taller")
