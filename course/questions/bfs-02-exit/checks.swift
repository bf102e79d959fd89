let field = Array(repeating: String(repeating: ".", count: 100), count: 100)

expect(stepsOut(["++.++", "+...+", "+.+..", "+.+++", "+++++"], row: 3, column: 1), equals: 4, "the nearer of two ways out, round corners")
expect(stepsOut(["+.+", "+.+", "+.+", "+.+", "+.+"], row: 3, column: 1), equals: 1, "the nearest way out is behind you")
expect(stepsOut(["+.+"], row: 0, column: 1), equals: -1, "the cell you start on is no way out")
expect(stepsOut([".."], row: 0, column: 0), equals: 1, "a way out right beside the start")
expect(stepsOut(["+++", "+.+", "+++"], row: 1, column: 1), equals: -1, "walls all round")
expect(stepsOut(["+.++", "+..+", "++.+", "+.++"], row: 2, column: 2), equals: 3, "a way out in the top row")
expect(stepsOut(field, row: 50, column: 50), equals: 49, "an open field of 100 by 100")
