#pragma once

#include <cstddef>

// The heap the process starts on. Start-up writes tens of megabytes of fresh memory (the
// questions file's text, then every question's strings), and the kernel hands fresh memory
// over a 4 KB page per fault: 12,000 faults, a third of the reader's time, with 5,000
// questions. Where the kernel offers transparent huge pages on request (its usual setting), a
// heap reserved for them takes one fault per 2 MB.
namespace StartUpHeap {

// The room reserved: what start-up writes with a large questions file.
inline constexpr std::size_t room = std::size_t(64) << 20;

// Puts every thread on the one heap, grows that heap by room at once and asks for huge
// pages in it. Call first thing in main, before any other thread starts. Where the kernel
// or the C library offers none of this, the heap stays as it was.
void prepare();

} // namespace StartUpHeap
