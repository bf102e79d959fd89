func zerosLast(_ numbers: inout [Int]) {
}
