/*
 * Reads this process's heap mappings from /proc/self/smaps, with whether each asks for huge pages.
 * After `StartUpHeap::prepare`, it checks three things. Nearly all of `room` must lie in huge-page
 * mappings. Blocks of 64 bytes, 1 MiB and 12 MiB must land between the heap's first and last
 * addresses. Freeing them must leave the huge-page total unchanged.
 */
#include "app/start-up-heap.h"

#include <QFile>
#include <QList>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Mapping {
    std::uintptr_t from = 0, to = 0;
    bool hugePages = false; // asked for transparent huge pages
};

// This process's heap, as the kernel lists it.
QList<Mapping> heap()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QList<Mapping> found;
    bool inHeap = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // A mapping's header starts with its "start-end" range in hex. Field lines start with a
        // word that ends in ':'.
        if (words.first().contains('-') && !words.first().endsWith(':')) {
            // Each header resets `inHeap`, so a later VmFlags line belongs to the last mapping
            // seen.
            inHeap = words.last() == "[heap]";
            if (inHeap) {
                const QList<QByteArray> ends = words.first().split('-');
                found.append({ends[0].toULongLong(nullptr, 16), ends[1].toULongLong(nullptr, 16)});
            }
        } else if (inHeap && words.first() == "VmFlags:") {
            // "hg" in VmFlags marks a mapping that asked for transparent huge pages.
            found.last().hugePages = words.contains("hg");
        }
    }
    return found;
}

bool kernelOffersHugePages()
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    // The file brackets the chosen mode, so "[never]" means off. A file that cannot be read counts
    // as no offer.
    return setting.open(QIODevice::ReadOnly) && !setting.readAll().contains("[never]");
}

TEST(StartUpHeap, ReservesTheRoomInHugePagesAndServesLargeBlocksFromIt)
{
    // Called before either skip, so it runs in every build.
    StartUpHeap::prepare();

#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's heap is not the C library's";
#endif
    if (!kernelOffersHugePages())
        GTEST_SKIP() << "this kernel offers no transparent huge pages";
    const auto hugeRoom = [] {
        std::uintptr_t huge = 0;
        for (const Mapping& part : heap())
            if (part.hugePages)
                huge += part.to - part.from;
        return huge;
    };
    const std::uintptr_t reserved = hugeRoom();
    // For example, a room of 64 MiB passes with at least 60 MiB in huge pages.
    EXPECT_GE(reserved, StartUpHeap::room - (std::uintptr_t(4) << 20)) << "all of the room but its unaligned ends";

    // Blocks from a string to a large file's text come from the heap, where the room is.
    for (const std::size_t size : {std::size_t(64), std::size_t(1) << 20, std::size_t(12) << 20}) {
        void* const block = std::malloc(size);
        ASSERT_TRUE(block);
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        const QList<Mapping> parts = heap(); // one after another, split where huge pages are asked for
        ASSERT_FALSE(parts.isEmpty());
        // The block must lie between the first heap mapping's start and the last one's end.
        EXPECT_TRUE(at >= parts.first().from && at + size <= parts.last().to) << size << " bytes";
        std::free(block);
    }
    EXPECT_EQ(hugeRoom(), reserved) << "blocks freed give none of the room back";
}

} // namespace
