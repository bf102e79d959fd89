/*
 * Checks that each setter, settle, look and open sends its change signal once when it alters state
 * and not at all when it writes the value already held. The cases run in array order, and each
 * "same" case relies on the case before it having just written that value.
 */
#include "engine_support.h"

#include <QSignalSpy>

namespace {

TEST_F(EngineTest, AnEqualWriteNotifiesNobody)
{
    Practice& p = startFixture();
    Round& round = *p.round();
    // One write with the spy that watches its signal and the number of emissions it is expected to
    // cause.
    struct Case {
        const char* name;
        QSignalSpy spy;
        std::function<void()> write;
        int expected;
    };
    Case cases[] = {
        {"filter", QSignalSpy(&p, &Practice::filterChanged), [&] { p.setFilter(QStringLiteral("dp")); }, 1},
        {"same filter", QSignalSpy(&p, &Practice::filterChanged), [&] { p.setFilter(QStringLiteral("dp")); }, 0},
        {"sheet", QSignalSpy(&p, &Practice::sheetChanged),
         [&] { p.setSheet(SheetSubject{SheetSubject::Kind::lesson, QStringLiteral("sums"), {}}); }, 1},
        {"same sheet", QSignalSpy(&p, &Practice::sheetChanged),
         [&] { p.setSheet(SheetSubject{SheetSubject::Kind::lesson, QStringLiteral("sums"), {}}); }, 0},
        {"code", QSignalSpy(&round, &Round::codeChanged), [&] { round.setCode(QStringLiteral("x")); }, 1},
        {"same code", QSignalSpy(&round, &Round::codeChanged), [&] { round.setCode(QStringLiteral("x")); }, 0},
        {"sidebar", QSignalSpy(&p, &Practice::keptChanged), [&] { p.setSidebarOpen(false); }, 1},
        {"same sidebar", QSignalSpy(&p, &Practice::keptChanged), [&] { p.setSidebarOpen(false); }, 0},
        {"a pass changes the kept state once", QSignalSpy(&p, &Practice::keptChanged),
         [&] { p.settle(&round, pass()); }, 1},
        {"a look at a counted round changes no kept field", QSignalSpy(&p, &Practice::keptChanged),
         [&] { p.look(true); }, 0},
        {"opening the question on screen keeps the round", QSignalSpy(&p, &Practice::roundChanged),
         [&] { p.open(round.question().id); }, 0},
        {"opening another shows a new round", QSignalSpy(&p, &Practice::roundChanged),
         [&] { p.open(QStringLiteral("koko")); }, 1},
    };
    for (Case& c : cases) {
        // Every spy exists from the moment the array is built, so it has already recorded the
        // writes of earlier cases; clearing it first makes the count cover only this case's write.
        c.spy.clear();
        c.write();
        EXPECT_EQ(c.spy.count(), c.expected) << c.name;
    }
}

} // namespace
