// The small questions file the self-check carries, read as the site would send it.

#include "fixture.h"

namespace {

// Each test reads the small self-check file afresh.
class SmallFile : public testing::Test {
protected:
    Bank bank = fixtureBank(QStringLiteral("selfcheck-small.json"));
};

// The lesson "count" exists in the bank with no questions. The first section reports exactly one
// waiting place.
TEST_F(SmallFile, ReadsSectionsLevelsAndLessons)
{
    ASSERT_EQ(bank.questions.size(), 3);
    ASSERT_FALSE(bank.sections.isEmpty());
    EXPECT_EQ(bank.sections.first().id, "scan");
    const Bank::Group* scan = bank.group(QStringLiteral("scan"));
    ASSERT_TRUE(scan);
    ASSERT_EQ(scan->topics.size(), 2);
    EXPECT_EQ(scan->topics[0].name, "Easy");
    EXPECT_EQ(scan->topics[1].name, "Medium");
    EXPECT_EQ(idsOf(bank.topic(QStringLiteral("scan-medium"))->questions), QStringList{"best-02-two"});
    const Bank::Lesson* count = bank.lesson(QStringLiteral("count"));
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->questions.isEmpty());
    EXPECT_EQ(bank.sections.first().waiting().size(), 1);
}

// order maps each id to its index in the file. The default of -1 makes a missing id fail rather
// than match index 0.
TEST_F(SmallFile, KeepsTheSiteOrderNotIdNorLevel)
{
    const QStringList sent{"best-02-two", "best-01-one", "elsewhere-01-three"};
    EXPECT_EQ(idsOf(bank.questions), sent);
    EXPECT_EQ(idsOf(bank.lesson(QStringLiteral("best"))->questions), (QStringList{"best-02-two", "best-01-one"}));
    EXPECT_EQ(idsOf(bank.topic(QStringLiteral("scan-easy"))->questions),
              (QStringList{"best-01-one", "elsewhere-01-three"}));
    for (qsizetype i = 0; i < sent.size(); ++i)
        EXPECT_EQ(bank.order.value(sent[i], -1), i);
}

// lessonShown gives the map number ("2.1") while lessonNumber gives the lesson's own number (9),
// so the two must not be swapped. Lessons are listed by place, with each lesson's shown text
// beside its id.
TEST_F(SmallFile, ShowsLessonsByMapNumberAndOrdersThemByPlace)
{
    EXPECT_EQ(bank.lessonShown(*bank.question(QStringLiteral("best-01-one"))), "2.1");
    EXPECT_EQ(bank.lessonNumber(*bank.question(QStringLiteral("best-01-one"))), 9);
    EXPECT_EQ(bank.lessonShown(*bank.question(QStringLiteral("elsewhere-01-three"))), "99");
    QStringList lessons;
    for (const Bank::Section& section : bank.sections)
        for (const Bank::Lesson& lesson : section.lessons)
            lessons.append(lesson.id + "=" + lesson.shown);
    EXPECT_EQ(lessons, (QStringList{"best=2.1", "count=2.2", "elsewhere=99"}));
}

TEST_F(SmallFile, HasNoHard)
{
    EXPECT_EQ(bank.question(QStringLiteral("elsewhere-01-three"))->level, Level::medium);
    EXPECT_EQ(bank.question(QStringLiteral("best-01-one"))->level, Level::easy);
    EXPECT_EQ(bank.question(QStringLiteral("best-02-two"))->level, Level::medium);
}

// A lesson the course lacks goes into a final "other" section. That section's number is the qint64
// maximum, so it sorts after every real section.
TEST_F(SmallFile, PutsALessonTheCourseLacksUnderOtherQuestions)
{
    const Bank::Section& last = bank.sections.last();
    EXPECT_EQ(last.id, "other");
    EXPECT_EQ(last.label, "Other questions");
    EXPECT_EQ(last.number, std::numeric_limits<qint64>::max());
    ASSERT_EQ(last.lessons.size(), 1);
    EXPECT_EQ(last.lessons[0].id, "elsewhere");
    EXPECT_EQ(last.lessons[0].title, "Elsewhere");
    EXPECT_EQ(bank.lesson(QStringLiteral("elsewhere"))->section, "other");
}

// xcodeHead is optional and is absent for elsewhere-01-three. lessonKey() gives "best" for
// best-02-two.
TEST_F(SmallFile, ReadsEveryFieldOfAQuestion)
{
    const Question* two = bank.question(QStringLiteral("best-02-two"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->file, "Two.swift");
    EXPECT_EQ(two->prompt, "Write `two`.");
    EXPECT_EQ(two->xcodeHead, QString::fromUtf8("// Tavolin · Two\n"));
    EXPECT_EQ(two->checks, "expect(two(), equals: 2, \"two\")\n");
    EXPECT_EQ(two->starter, "func two() -> Int {\n    0\n}\n");
    EXPECT_EQ(two->lessonKey(), "best");
    EXPECT_FALSE(two->isolation);
    EXPECT_FALSE(bank.question(QStringLiteral("elsewhere-01-three"))->xcodeHead);
}

} // namespace
