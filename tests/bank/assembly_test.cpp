// Building the bank: where each question lands, the order kept, and which duplicate wins.

#include "fixture.h"

namespace {

// Builds a bare question whose title is its id and whose lesson title is "Title of " plus the id,
// so a lesson or lookup shows which question it came from; topic defaults to the empty string, and
// lessonId and mapNumber to none.
Question question(const QString& id, qint64 lesson, std::optional<QString> lessonId = {}, const QString& topic = {},
                  std::optional<QString> mapNumber = {})
{
    Question q;
    q.id = id;
    q.lesson = lesson;
    q.lessonId = std::move(lessonId);
    q.lessonTitle = QStringLiteral("Title of ") + id;
    q.mapNumber = std::move(mapNumber);
    q.title = id;
    q.topic = topic;
    return q;
}

// Builds a course lesson titled "Lesson " plus its id, with the third field left empty; label and
// section number default to "S" and 1, so callers pass them only when a section's own values
// matter.
Bank::CourseLesson courseLesson(const QString& id, qint64 number, const QString& section,
                                const QString& label = QStringLiteral("S"), qint64 sectionNumber = 1)
{
    return {id, number, std::nullopt, QStringLiteral("Lesson ") + id, section, sectionNumber, label};
}

// Lists a section's lesson ids in the order the bank placed them, so whole orderings compare at
// once.
QStringList lessonIds(const Bank::Section& section)
{
    QStringList ids;
    for (const Bank::Lesson& lesson : section.lessons)
        ids.append(lesson.id);
    return ids;
}

// One group of three topics; the test that uses it gives a question only to e, leaving m and w
// without questions.
const QList<Bank::Map::GroupInfo> oneGroup{{"g", "G", {{"e", "Easy"}, {"m", "Medium"}, {"w", "Waiting"}}}};

TEST(Assembly, PutsQuestionsOffTheMapUnderOther)
{
    // Question a names a topic on the map, b has the empty topic, and c names a topic, zz, that
    // the map lacks.
    const Bank bank = Bank::make(oneGroup, {}, {question("a", 1, {}, "e"), question("b", 1), question("c", 1, {}, "zz")},
                                 {}, {}, {});
    // The map's single group comes first, then an added group for the questions the map cannot
    // place, kept last.
    ASSERT_EQ(bank.groups.size(), 2);
    const Bank::Group& other = bank.groups.last();
    EXPECT_EQ(other.id, "other");
    EXPECT_EQ(other.name, "Other");
    ASSERT_EQ(other.topics.size(), 1);
    EXPECT_EQ(other.topics[0].id, "other");
    EXPECT_EQ(other.topics[0].group, "other");
    // Both b and c fall to the added topic, in the order the questions were given.
    EXPECT_EQ(idsOf(other.topics[0].questions), (QStringList{"b", "c"}));
    EXPECT_EQ(bank.topic(QStringLiteral("other"))->name, "Other");
    EXPECT_EQ(bank.topic(QStringLiteral("e"))->group, "g");

    // Topics with questions count as live and those without as waiting: e holds a, while m and w
    // hold nothing.
    QStringList live, waiting;
    for (const Bank::Topic& topic : bank.groups[0].live())
        live.append(topic.id);
    for (const Bank::Topic& topic : bank.groups[0].waiting())
        waiting.append(topic.id);
    EXPECT_EQ(live, QStringList{"e"});
    EXPECT_EQ(waiting, (QStringList{"m", "w"}));
    // Live topics are counted across all groups, here e from g and the added other topic, so two.
    EXPECT_EQ(bank.liveTopics().size(), 2);

    // Each question's level is the topic that holds it, whatever its own topic says.
    for (const Bank::Topic& topic : bank.liveTopics())
        for (const Question& held : topic.questions)
            EXPECT_EQ(bank.topicOf(held), topic.id) << held.id.toStdString();
}

// The map itself has a topic with the empty id, so the question without a topic lands there and no
// other group is added, which is why only one group remains.
TEST(Assembly, AMapTopicWithTheEmptyIdTakesQuestionsWithoutATopic)
{
    const Bank bank = Bank::make({{"g", "G", {{"", "Untitled"}}}}, {}, {question("a", 1)}, {}, {}, {});
    EXPECT_EQ(bank.groups.size(), 1);
    EXPECT_EQ(idsOf(bank.topic(QString())->questions), QStringList{"a"});
    EXPECT_EQ(bank.topicOf(bank.questions[0]), QString());
}

TEST(Assembly, OrdersCourseLessonsByPlaceKeepingTiesInFileOrder)
{
    // Sorted by number the course reads early (1), tie-1 (3), tie-2 (3), late (5), and the two
    // lessons numbered 3 must keep their file order.
    const QList<Bank::CourseLesson> course{
        courseLesson("late", 5, "s2", "Second", 2), courseLesson("tie-1", 3, "s1", "First", 1),
        courseLesson("tie-2", 3, "s1", "Ignored", 9), courseLesson("early", 1, "s2", "Ignored too", 7)};
    const Bank bank = Bank::make({}, course, {question("q", 5, QStringLiteral("late"))}, {}, {}, {});
    // Sections appear in the order first met in the sorted course, so s2, reached through early,
    // comes before s1, and s1 takes the label and number of tie-1.
    ASSERT_EQ(bank.sections.size(), 2);
    // The section first met in course order decides its label and number.
    EXPECT_EQ(bank.sections[0].id, "s2");
    EXPECT_EQ(bank.sections[0].label, "Ignored too");
    EXPECT_EQ(bank.sections[0].number, 7);
    EXPECT_EQ(lessonIds(bank.sections[0]), (QStringList{"early", "late"}));
    EXPECT_EQ(lessonIds(bank.sections[1]), (QStringList{"tie-1", "tie-2"}));
    // Only late holds a question, so one lesson is live and early is s2's one waiting lesson.
    EXPECT_EQ(bank.liveLessons().size(), 1);
    EXPECT_EQ(bank.sections[0].waiting().size(), 1);
}

// No course is given, so each distinct lesson key among the questions becomes a lesson in one
// section of its own.
TEST(Assembly, WithoutACourseEveryLessonKeyIsALessonOfOtherQuestions)
{
    const Bank bank = Bank::make({}, {},
                                 {question("a", 7), question("b", 2, QStringLiteral("two"), {}, QStringLiteral("1.4")),
                                  question("c", 7), question("d", 3, QStringLiteral("three"))},
                                 {}, {}, {});
    ASSERT_EQ(bank.sections.size(), 1);
    const Bank::Section& other = bank.sections[0];
    EXPECT_EQ(other.id, "other");
    EXPECT_EQ(other.label, "Other questions");
    // The lessons follow their numbers 2, 3 and 7, not file order, where a (lesson 7) comes first;
    // a and c share the key lesson-7 and so make one lesson.
    EXPECT_EQ(lessonIds(other), (QStringList{"two", "three", "lesson-7"}));
    // A lesson made from questions takes its shown text from its question's map number and its
    // title from that question's lesson title.
    EXPECT_EQ(other.lessons[0].shown, "1.4");
    EXPECT_EQ(other.lessons[0].title, "Title of b");
    EXPECT_EQ(other.lessons[0].section, "other");
    EXPECT_EQ(idsOf(other.lessons[2].questions), (QStringList{"a", "c"}));
    // The section's questions are its lessons' questions, taken in lesson order.
    EXPECT_EQ(idsOf(other.questions()), (QStringList{"b", "d", "a", "c"}));
}

TEST(Assembly, ShowsAndNumbersALessonFromTheCourseThenTheQuestion)
{
    Bank::CourseLesson mapped = courseLesson("mapped", 9, "s");
    mapped.mapNumber = QStringLiteral("2.1");
    const Bank bank = Bank::make({}, {mapped, courseLesson("plain", 10, "s")}, {}, {}, {}, {});
    // Traced: a's lessonId finds mapped, giving course number 9 and map number 2.1; b finds plain,
    // which has no map number, so it shows its number 10; c's lessonId matches no course lesson,
    // so its own lesson 4 and map number 8.2 are used; d has no lessonId and shows its own lesson
    // 7.
    const struct {
        Question question;
        qint64 number;
        QString shown;
    } cases[] = {
        {question("a", 1, QStringLiteral("mapped")), 9, "2.1"},
        {question("b", 1, QStringLiteral("plain")), 10, "10"},
        {question("c", 4, QStringLiteral("nowhere"), {}, QStringLiteral("8.2")), 4, "8.2"},
        {question("d", 7), 7, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bank.lessonNumber(c.question), c.number) << c.question.id.toStdString();
        EXPECT_EQ(bank.lessonShown(c.question), c.shown) << c.question.id.toStdString();
    }
}

TEST(Assembly, TheFirstOfDuplicateIdsWinsEveryLookup)
{
    // Every map, course and track entry below is doubled, and the first copy is named or titled
    // "first", so each lookup shows which copy it found.
    Question first = question("q", 1, QStringLiteral("l"), "t");
    Question second = question("q", 2, QStringLiteral("l"), "t");
    second.title = QStringLiteral("second");
    Bank::Track track1{10, "q", "first", "", {}, std::nullopt};
    Bank::Track track2{10, "q", "second", "", {}, std::nullopt};
    const Bank bank = Bank::make({{"g", "first", {{"t", "first"}}}, {"g", "second", {{"t", "second"}}}},
                                 {courseLesson("l", 1, "s", "first"), courseLesson("l", 2, "s", "second")},
                                 {first, question("x", 1), second}, {}, {track1, track2}, {});
    // Both questions with id q stay in the list; only lookups by id pick the first.
    EXPECT_EQ(bank.questions.size(), 3);
    EXPECT_EQ(bank.question(QStringLiteral("q"))->title, "q");
    // The order index records each id at its first position, so x is 1 even though a later q
    // follows it.
    EXPECT_EQ(bank.order.value(QStringLiteral("q")), 0);
    EXPECT_EQ(bank.order.value(QStringLiteral("x")), 1);
    EXPECT_EQ(bank.group(QStringLiteral("g"))->name, "first");
    EXPECT_EQ(bank.topic(QStringLiteral("t"))->name, "first");
    EXPECT_EQ(bank.lesson(QStringLiteral("l"))->title, "Lesson l");
    EXPECT_EQ(bank.lesson(QStringLiteral("l"))->number, 1);
    EXPECT_EQ(bank.section(QStringLiteral("s"))->label, "first");
    EXPECT_EQ(bank.tracksByNumber.value(10).title, "first");
    EXPECT_EQ(bank.track(QStringLiteral("q"))->title, "first");
}

TEST(Assembly, CleansTheLeetCode75AndTracksOfQuestionsNotInTheFile)
{
    // The second problem names question gone, which is not in the file; the problem is kept but
    // loses its question.
    const QList<Bank::LeetCodeSection> leetcode{
        {"s", {{1, "Kept", "Easy", QStringLiteral("a"), std::nullopt}, {2, "Lost", "Medium", QStringLiteral("gone"), std::nullopt}}}};
    // The kept track's lesson has standsOn gone and steps gone, b and also-gone; only steps are
    // filtered down to questions in the file, while standsOn stays as written.
    const Bank::Track kept{5, "a", "kept", "", {{"l", "last", std::nullopt, "n", "w", {"gone"}, {"gone", "b", "also-gone"}}}, std::nullopt};
    // This track's own question is missing from the file, so the whole track is dropped, from the
    // list and from the by-number table.
    const Bank::Track dropped{6, "gone", "dropped", "", {}, std::nullopt};
    const Bank bank = Bank::make({}, {}, {question("a", 1), question("b", 1)}, leetcode, {dropped, kept}, {});
    ASSERT_EQ(bank.leetcode[0].problems.size(), 2);
    EXPECT_EQ(bank.leetcode[0].problems[0].question, "a");
    EXPECT_FALSE(bank.leetcode[0].problems[1].question);
    EXPECT_EQ(bank.leetcodeQuestions, QSet<QString>{"a"});
    ASSERT_EQ(bank.tracks.size(), 1);
    EXPECT_EQ(bank.tracks[0].title, "kept");
    EXPECT_EQ(bank.tracks[0].lessons[0].steps, QStringList{"b"});
    EXPECT_EQ(bank.tracks[0].lessons[0].standsOn, QStringList{"gone"});
    EXPECT_FALSE(bank.tracksByNumber.contains(6));
    EXPECT_TRUE(bank.tracksByNumber.contains(5));
}

TEST(Assembly, TheEmptyBankHasNothing)
{
    // Unlike a bank made from questions, the empty bank has no added other group or section
    // either.
    const Bank bank = Bank::empty();
    EXPECT_TRUE(bank.groups.isEmpty() && bank.sections.isEmpty() && bank.questions.isEmpty());
    EXPECT_TRUE(bank.leetcode.isEmpty() && bank.tracks.isEmpty() && bank.order.isEmpty());
    EXPECT_FALSE(bank.question(QStringLiteral("a")));
    EXPECT_TRUE(bank.questionsMatching(QStringLiteral("a")).isEmpty());
}

// Walking the sections, or the groups, meets every question once, in the bank's order
// within each lesson and each topic.
TEST(Assembly, EveryQuestionHasOnePlaceByLessonAndByLevel)
{
    const Bank bank = fixtureBank(QStringLiteral("bank.json"));
    // True when each question's order index is strictly above the one before, so a list out of
    // bank order or with an id repeated fails.
    const auto inBankOrder = [&](const QList<Question>& questions) {
        for (qsizetype i = 1; i < questions.size(); ++i)
            if (bank.order.value(questions[i - 1].id) >= bank.order.value(questions[i].id))
                return false;
        return true;
    };
    QStringList byLesson, byLevel;
    for (const Bank::Section& section : bank.sections)
        for (const Bank::Lesson& lesson : section.lessons) {
            EXPECT_TRUE(inBankOrder(lesson.questions)) << lesson.id.toStdString();
            byLesson += idsOf(lesson.questions);
        }
    for (const Bank::Group& group : bank.groups)
        for (const Bank::Topic& topic : group.topics) {
            EXPECT_TRUE(inBankOrder(topic.questions)) << topic.id.toStdString();
            byLevel += idsOf(topic.questions);
        }
    // Walking lessons must give exactly the file's order, since the fixture lists questions lesson
    // by lesson.
    QStringList all = idsOf(bank.questions);
    EXPECT_EQ(byLesson, all) << "the file lists questions in the course's order";
    // Topics are walked group by group, which need not match the file, so both lists are sorted;
    // equal sorted lists still catch a question missing or met twice.
    byLevel.sort();
    all.sort();
    EXPECT_EQ(byLevel, all);
}

} // namespace
