let largest = 2_147_483_647

expect(flipsNeeded(2, 6, 5), equals: 3, "bits to set and bits to clear")
expect(flipsNeeded(1, 2, 3), equals: 0, "nothing to flip")
expect(flipsNeeded(3, 3, 0), equals: 4, "a 0 where both have a 1 takes two flips")
expect(flipsNeeded(0, 0, 7), equals: 3, "a 1 where neither has one takes one flip")
expect(flipsNeeded(1 << 30, 0, 1), equals: 2, "a 1 above the highest bit of c must go")
expect(flipsNeeded(largest, largest, 0), equals: 62, "all 31 bits set in both")
expect(flipsNeeded(0, 0, 0), equals: 0, "all zero")
