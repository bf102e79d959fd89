// The self-check's chapters played on texts it carries: the small questions file, a description
// and a run's output.
#include "selfcheck.h"

#include "practice.h"

#include "text/compare.h"
#include "text/description.h"
#include "text/export.h"

namespace {

// The small questions file some statements play on, exactly as the site would send it.
const char smallFile[] = R"json({"name":"Tavolin",
 "groups":[{"id":"scan","name":"One pass","number":2,
            "topics":[{"id":"scan-easy","name":"Easy"},{"id":"scan-medium","name":"Medium"}]}],
 "course":[{"id":"best","number":9,"mapNumber":"2.1","title":"Best so far","section":"scan","sectionNumber":2,"sectionLabel":"One pass"},
           {"id":"count","number":10,"mapNumber":"2.2","title":"Count as you go","section":"scan","sectionNumber":2,"sectionLabel":"One pass"}],
 "questions":[{"id":"best-02-two","info":{"lesson":9,"lessonId":"best","lessonTitle":"Best so far","mapNumber":"2.1","title":"Two",
               "prompt":"Write `two`.","topic":"scan-medium","difficulty":"medium","file":"Two.swift","way":"write",
               "place":{"tool":"best","step":2},"xcodeHead":"// Tavolin · Two\n",
               "xcodeTests":"func runTests() {\n    print(Solution().two() == 2 ? \"✓\" : \"✗\")\n}\n"},
               "starter":"func two() -> Int {\n    0\n}\n","answer":"func two() -> Int {\n    2\n}\n",
               "checks":"expect(two(), equals: 2, \"two\")\n"},
              {"id":"best-01-one","info":{"lesson":9,"lessonId":"best","lessonTitle":"Best so far","title":"One",
               "prompt":"Write `one`.","topic":"scan-easy","difficulty":"easy","file":"One.swift","way":"write",
               "place":{"tool":"best","step":1},"xcodeHead":"// Tavolin · One\n",
               "xcodeTests":"func runTests() {\n    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n"},
               "starter":"func one() -> Int {\n    0\n}\n","answer":"func one() -> Int {\n    1\n}\n",
               "checks":"expect(one(), equals: 1, \"one\")\n"},
              {"id":"elsewhere-01-three","info":{"lesson":99,"lessonId":"elsewhere","lessonTitle":"Elsewhere","title":"Three",
               "prompt":"Write `three`.","topic":"scan-easy","difficulty":"hard","file":"Three.swift"},
               "starter":"func three() -> Int {\n    0\n}\n","answer":"func three() -> Int {\n    3\n}\n",
               "checks":"expect(three(), equals: 3, \"three\")\n"}]}
)json";

} // namespace

// --- J. The questions file format ------------------------------------------------------

void SelfCheck::questionsFile()
{
    // The decode result is optional; if the embedded file failed to read, the empty bank takes its
    // place, so every statement below fails on missing data instead of reading through a null
    // bank.
    const Bank small = Bank::decode(smallQuestionsFile()).value_or(Bank::empty());
    // Gives the ids of a topic's questions in their kept order, or an empty list when no topic has
    // that id, so an unknown id only makes a comparison fail.
    const auto topicIds = [&](const QString& id) {
        const Bank::Topic* topic = small.topic(id);
        return topic ? idsOf(topic->questions) : QStringList();
    };
    // The same as topicIds, for a lesson: an unknown lesson id gives an empty list.
    const auto lessonIds = [&](const QString& id) {
        const Bank::Lesson* lesson = small.lesson(id);
        return lesson ? idsOf(lesson->questions) : QStringList();
    };
    // Collects the topic names of the group scan in the order the file lists them, which is Easy
    // and then Medium.
    QStringList levelNames;
    if (const Bank::Group* scan = small.group(QStringLiteral("scan")))
        for (const Bank::Topic& topic : scan->topics)
            levelNames.append(topic.name);
    // In the small file, only best-02-two has the topic scan-medium. The other two questions both
    // carry scan-easy.
    check("the site's questions are read with their sections, their levels and their lessons",
          small.questions.size() == 3 && !small.sections.isEmpty()
              && small.sections.first().id == QLatin1String("scan")
              && levelNames == QStringList{QStringLiteral("Easy"), QStringLiteral("Medium")}
              && topicIds(QStringLiteral("scan-medium")) == QStringList{QStringLiteral("best-02-two")});

    // The three ids are named once here because the order and placement checks below all compare
    // against them.
    const QString two = QStringLiteral("best-02-two"), one = QStringLiteral("best-01-one"),
                  three = QStringLiteral("elsewhere-01-three");
    // The file sends two, one, three. Sorting by id would put best-01-one first, and sorting by
    // step would do the same within lesson best, so the expected lists prove neither sort
    // happened. scan-easy holds one and three, even though three's difficulty is hard.
    check("the questions keep the order the site sends them in: not by id, and not by level",
          idsOf(small.questions) == QStringList{two, one, three} && lessonIds(QStringLiteral("best")) == QStringList{two, one}
              && topicIds(QStringLiteral("scan-easy")) == QStringList{one, three});

    // best-01-one's info has no mapNumber of its own, so the expected 2.1 matches the course entry
    // for lesson best. The lesson number 9 agrees with both its info and that course entry.
    const Question* first = small.question(one);
    // Lesson count has no questions in the file, yet it is expected under scan after best,
    // following the course numbers 9 and 10. A lesson the course lists therefore appears even with
    // no questions.
    QStringList scanLessons;
    if (const Bank::Section* scan = small.section(QStringLiteral("scan")))
        for (const Bank::Lesson& lesson : scan->lessons)
            scanLessons.append(lesson.id);
    check("a lesson is shown by its number on the course's map, and kept in order by its place in the course",
          first && small.lessonShown(*first) == QLatin1String("2.1") && small.lessonNumber(*first) == 9
              && scanLessons == QStringList{QStringLiteral("best"), QStringLiteral("count")});

    // The check holds only while every question's level name is Easy or Medium. elsewhere-01-three
    // is sent as hard and is expected to read as Level::medium.
    bool noHard = true;
    for (const Question& question : small.questions)
        noHard = noHard && (levelName(question.level) == QLatin1String("Easy") || levelName(question.level) == QLatin1String("Medium"));
    const Question* hard = small.question(three);
    check("there is no Hard: a question is Easy or Medium",
          noHard && hard && hard->level == Level::medium && first && first->level == Level::easy);

    // The expected export, in order: the head line, a blank line, the editor code indented four
    // spaces inside class Solution, a blank line, and then the tests.
    const QString exported = QStringLiteral(
        "// Tavolin · One\n\nclass Solution {\n    func one() -> Int {\n        1\n    }\n}\n\nfunc runTests() {\n"
        "    print(Solution().one() == 1 ? \"✓\" : \"✗\")\n}\n");
    // The editor text here ends in an extra blank line that the expected export does not have, so
    // trailing blank lines must be dropped.
    check("Copy for Xcode: the head, the code in the editor inside class Solution, and the tests after it",
          first && xcodeFile(*first, QStringLiteral("func one() -> Int {\n    1\n}\n\n")) == exported);
    // Code that already sits in class Solution must give exactly the same text as the bare
    // function above.
    check("Copy for Xcode: code the editor already holds inside class Solution is not put in a second one",
          first && xcodeFile(*first, QStringLiteral("class Solution {\n    func one() -> Int {\n        1\n    }\n}\n")) == exported);

    // The answer and the editor code differ on two lines: let a = 1 against 0, and a + b against a
    // * b.
    const QString answer = QStringLiteral("func f() -> Int {\n    let a = 1\n    let b = 2\n    return a + b\n}\n");
    const QString mine = QStringLiteral("func f() -> Int {\n    let a = 0\n    let b = 2\n    return a * b\n}\n");
    // The expected section runs from the first marked line to the last one. It includes the
    // unchanged let b = 2 between them, takes the answer's text, and leaves out the signature and
    // the closing brace.
    check("Copy the change: the marked lines and what lies between them",
          changedSection(answerLines(mine, answer).lines)
              == QStringLiteral("    let a = 1\n    let b = 2\n    return a + b\n"));

    // This is the same question as hard above. Its lesson elsewhere is absent from the course, so
    // the bank must make up a lesson for it in the section other.
    const Question* stray = small.question(three);
    const Bank::Lesson* elsewhere = small.lesson(QStringLiteral("elsewhere"));
    check("a question whose lesson the course does not list still has a place, under Other questions",
          stray && stray->lessonKey() == QLatin1String("elsewhere") && elsewhere
              && elsewhere->section == QLatin1String("other") && idsOf(elsewhere->questions).contains(three));
}

// --- K. Descriptions and run output ----------------------------------------------------

void SelfCheck::descriptions()
{
    // The address is held once so that the text, the expected last paragraph and the href check
    // all use the same characters.
    const QString page = QStringLiteral("https://example.com/page");
    // The text has a paragraph wrapped over two lines, two bold labels, a fenced swift block, a
    // dash list whose second item runs onto an indented line, and a closing line with a markdown
    // link.
    const QString text = QStringLiteral("Write `f`,\nwhich doubles.\n\n**Example 1**\n```swift\nf(1)    // 2\n```\n"
                                        "One and one.\n\n**Limits**\n- `n` is not below zero.\n- It is under 100,\n"
                                        "  and whole.\n\nSee [the page](")
        + page + QStringLiteral(").\n");
    const QList<DescriptionPart> parts = DescriptionPart::read(text);
    // Line breaks inside a list item become one space, as "It is under 100, and whole." shows.
    const QList<DescriptionPart::Item> items{{std::nullopt, QStringLiteral("`n` is not below zero.")},
                                             {std::nullopt, QStringLiteral("It is under 100, and whole.")}};
    // Seven parts are expected. The paragraph's line break turns into a space, the fence lines and
    // their language are dropped, the bold markers come off the labels, and the link stays as raw
    // markdown in the last paragraph.
    const bool shaped = parts.size() == 7 && parts[0] == DescriptionPart::paragraph(QStringLiteral("Write `f`, which doubles."))
        && parts[1] == DescriptionPart::label(QStringLiteral("Example 1"))
        && parts[2] == DescriptionPart::code(QStringLiteral("f(1)    // 2"))
        && parts[3] == DescriptionPart::paragraph(QStringLiteral("One and one."))
        && parts[4] == DescriptionPart::label(QStringLiteral("Limits")) && parts[5] == DescriptionPart::list(items)
        && parts[6] == DescriptionPart::paragraph(QStringLiteral("See [the page](") + page + QStringLiteral(")."));
    check("a description is read as its parts: paragraphs, labels, examples as code, and a list", shaped);

    // This line is only an indented comment. It must come back unchanged, spaces included.
    const QString alone = QStringLiteral("    // a comment alone stays where it is");
    // When a code line ends in a comment, the code stays with its trailing spaces removed, and the
    // comment moves to the next line by itself.
    check("an example too wide for the room has what it gives on a line of its own, under the call",
          commentsBelow(QStringLiteral("var numbers = [4, 2]\naddZero(&numbers)\nnumbers    // [4, 2, 0]"))
                  == QStringLiteral("var numbers = [4, 2]\naddZero(&numbers)\nnumbers\n// [4, 2, 0]")
              && commentsBelow(alone) == alone);

    // The size test comes first, so a misread description fails here instead of indexing parts[6]
    // out of range.
    check("a link in a description carries its address, to open in the browser",
          parts.size() == 7 && prose(parts[6].text, 15).contains(QStringLiteral("href=\"") + page + QLatin1Char('"')));

    // The output holds lines marked ✓ and ✗, so it reached the checks, and all seven lines are
    // expected back, unmarked ones included.
    const QStringList checked{QStringLiteral("Compiling"), QStringLiteral("✓ check 7"),
                              QStringLiteral("✗ check 8: got 0, wanted 1"), QStringLiteral("one"),
                              QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    // Eight lines with no check mark stand for a run that stopped early. Only the first six are
    // expected back.
    QStringList never;
    for (int i = 1; i <= 8; ++i)
        never.append(QStringLiteral("error line ") + QString::number(i));
    check("a failed run shows every check's line; one that never reached the checks shows its first six lines",
          printedLines(checked) == checked && printedLines(never) == never.mid(0, 6));
}

QByteArray SelfCheck::smallQuestionsFile()
{
    // The bytes are copied up to the literal's terminating nul, which gives the whole JSON text.
    return QByteArray(smallFile);
}
