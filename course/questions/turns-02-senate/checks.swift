/// One B, then 99 999 As, then 100 000 Bs.
let bigCouncil = "B" + String(repeating: "A", count: 99_999) + String(repeating: "B", count: 100_000)

expect(winningParty("BA") + winningParty("AB"), equals: "BA", "one member each: the first to act wins")
expect(winningParty("AABBB"), equals: "A", "the smaller party can win by acting first")
expect(winningParty("ABB"), equals: "B", "sending home goes round from the last seat to the first")
expect(winningParty("ABBABA"), equals: "B", "each sends home the nearest member after them, not the first")
expect(winningParty("BBB"), equals: "B", "one party from the start")
expect(winningParty("A"), equals: "A", "a council of one")
expect(winningParty(bigCouncil), equals: "A", "200 000 members, fast enough")
