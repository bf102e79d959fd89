// The strict reader: what it refuses, with what message, and what it lets through.

#include "fixture.h"

#include <QRandomGenerator>

namespace {

// The smallest readable file; cases below change one thing in it.
const char* const minimal =
    R"({"groups":[],"questions":[{"id":"a","info":{"lesson":1,"lessonTitle":"L","title":"T","prompt":"P"},"starter":"s","answer":"x"}]})";

// Wraps info keys in a one-question document whose info already holds lessonTitle, title and
// prompt but no lesson; info must not be empty since it follows a comma, and more is spliced after
// answer inside the question object, so it must start with a comma.
QString questionWith(const char* info, const char* more = "")
{
    return QStringLiteral(R"({"groups":[],"questions":[{"id":"a","info":{"lessonTitle":"L","title":"T","prompt":"P",%1},"starter":"s","answer":"x"%2}]})")
        .arg(QString::fromUtf8(info), QString::fromUtf8(more));
}

// Adds top-level keys to minimal by dropping its closing brace and appending a comma, the keys and
// a new brace; keys must be one or more complete members without a leading comma.
QString withTop(const char* keys)
{
    QString text = QString::fromUtf8(minimal);
    text.chop(1);
    return text + QLatin1Char(',') + QString::fromUtf8(keys) + QLatin1Char('}');
}

// A track lesson with every key the reader requires, with standsOn and steps empty.
const char* const goodLesson = R"({"id":"l","kind":"k","name":"n","why":"w","standsOn":[],"steps":[]})";

// Puts one lesson into a single track under a top-level tracks key; more lands after lessons
// inside the track and must start with a comma. The text passes through UTF-8 bytes because
// withTop takes a C string, whose buffer lives until the end of the full expression.
QString trackWith(const QString& lesson, const char* more = "")
{
    return withTop(QStringLiteral(R"("tracks":[{"number":1,"question":"a","title":"t","says":"s","lessons":[%1]%2}])")
                       .arg(lesson, QString::fromUtf8(more))
                       .toUtf8()
                       .constData());
}

// One refused document: name becomes the instance's suffix, so it must be a valid test-name
// identifier, and error is the message expected in full.
struct Refusal {
    const char* name;
    QString text;
    QString error;
};

// Lets gtest print a failing case by its name rather than by its fields.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refused : public testing::TestWithParam<Refusal> {};

// The message is matched in full: a path such as questions[0].info.lesson, then either "expected
// X, found Y" or "required, but missing".
TEST_P(Refused, NamesWhatIsWrongAndWhere)
{
    QString error;
    const std::optional<Bank> bank = Bank::decode(GetParam().text.toUtf8(), &error);
    EXPECT_FALSE(bank.has_value());
    EXPECT_EQ(error, GetParam().error);
}

// Paths write array places as [n] and keys of free-form maps as ["key"]. 9.5 and -0.5 are
// fractions, while 1e30, -1e300 and 9223372036854775807.0 are whole but past 64 bits, the last
// because as a double it rounds to 2^63. The final argument names each instance after its Refusal.
INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    testing::Values(
        Refusal{"TopIsAnArray", "[]", "the document: expected an object, found an array"},
        Refusal{"QuestionsMissing", R"({"groups":[]})", "questions: required, but missing"},
        Refusal{"GroupsMissing", R"({"questions":[]})", "groups: required, but missing"},
        Refusal{"GroupsNull", R"({"groups":null,"questions":[]})", "groups: expected an array, found null"},
        Refusal{"QuestionsAnObject", R"({"groups":[],"questions":{}})", "questions: expected an array, found an object"},
        Refusal{"TitleANumber", questionWith(R"("lesson":1)").replace("\"title\":\"T\"", "\"title\":3"),
                "questions[0].info.title: expected a string, found a number"},
        Refusal{"LessonAString", questionWith(R"("lesson":"1")"),
                "questions[0].info.lesson: expected an integer, found a string"},
        Refusal{"LessonAFraction", questionWith(R"("lesson":9.5)"),
                "questions[0].info.lesson: expected an integer, found a number with a fraction"},
        Refusal{"LessonPast64Bits", questionWith(R"("lesson":9223372036854775808)"),
                "questions[0].info.lesson: expected an integer, found a number beyond 64 bits"},
        Refusal{"LessonFarPast64Bits", questionWith(R"("lesson":-1e300)"),
                "questions[0].info.lesson: expected an integer, found a number beyond 64 bits"},
        Refusal{"LessonWholeButHuge", questionWith(R"("lesson":1e30)"),
                "questions[0].info.lesson: expected an integer, found a number beyond 64 bits"},
        Refusal{"LessonPast64BitsWrittenAsFraction", questionWith(R"("lesson":9223372036854775807.0)"),
                "questions[0].info.lesson: expected an integer, found a number beyond 64 bits"},
        Refusal{"LessonASmallFraction", questionWith(R"("lesson":-0.5)"),
                "questions[0].info.lesson: expected an integer, found a number with a fraction"},
        Refusal{"LessonNull", questionWith(R"("lesson":null)"), "questions[0].info.lesson: expected an integer, found null"},
        Refusal{"LessonMissing", questionWith(R"("topic":"t")"), "questions[0].info.lesson: required, but missing"},
        Refusal{"OptionalOfWrongType", questionWith(R"("lesson":1,"topic":3)"),
                "questions[0].info.topic: expected a string, found a number"},
        Refusal{"ChecksABoolean", questionWith(R"("lesson":1)", R"(,"checks":true)"),
                "questions[0].checks: expected a string, found true or false"},
        Refusal{"InfoMissing", R"({"groups":[],"questions":[{"id":"a","starter":"s","answer":"x"}]})",
                "questions[0].info: required, but missing"},
        Refusal{"SecondQuestionBad",
                QString(minimal).replace("}]}", R"(},{"id":7}]})"),
                "questions[1].id: expected a string, found a number"},
        Refusal{"TopicNameMissing",
                R"({"groups":[{"id":"g","name":"G","topics":[{"id":"e","name":"Easy"},{"id":"m"}]}],"questions":[]})",
                "groups[0].topics[1].name: required, but missing"},
        Refusal{"SectionNumberAString",
                withTop(R"("course":[{"id":"l","number":1,"title":"t","section":"s","sectionNumber":"2","sectionLabel":"S"}])"),
                "course[0].sectionNumber: expected an integer, found a string"},
        Refusal{"CourseAnObject", withTop(R"("course":{})"), "course: expected an array, found an object"},
        Refusal{"ProblemNumberMissing", withTop(R"("leetcode":[{"section":"s","problems":[{"title":"t","level":"Easy"}]}])"),
                "leetcode[0].problems[0].number: required, but missing"},
        Refusal{"ProblemTopicANumber",
                withTop(R"("leetcode":[{"section":"s","problems":[{"number":1,"title":"t","level":"Easy","topics":[1]}]}])"),
                "leetcode[0].problems[0].topics[0]: expected a string, found a number"},
        Refusal{"TagLevelMissing", withTop(R"("leetcodeOf":{"a":{"number":1}})"),
                "leetcodeOf[\"a\"].level: required, but missing"},
        Refusal{"LeetcodeOfAnArray", withTop(R"("leetcodeOf":[])"), "leetcodeOf: expected an object, found an array"},
        Refusal{"StandsOnMissing", trackWith(R"({"id":"l","kind":"k","name":"n","why":"w","steps":[]})"),
                "tracks[0].lessons[0].standsOn: required, but missing"},
        Refusal{"StepsMissing", trackWith(R"({"id":"l","kind":"k","name":"n","why":"w","standsOn":[]})"),
                "tracks[0].lessons[0].steps: required, but missing"},
        Refusal{"NestedNotANumber", trackWith(goodLesson, R"(,"nested":{"a":"2"})"),
                "tracks[0].nested[\"a\"]: expected an integer, found a string"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Text the parser itself rejects gives "not JSON: ", the parser's message and a byte offset; a
// lone number as the document is refused too, and 5000 opening brackets fail at byte 1025, long
// before the end.
TEST(Decode, TextThatIsNotJsonGivesTheParserMessageAndPlace)
{
    const struct {
        QByteArray text;
        QString error;
    } cases[] = {
        {"", "not JSON: illegal value at byte 0"},
        {"7", "not JSON: illegal value at byte 1"},
        {R"({"groups": [1,})", "not JSON: object is missing after a comma at byte 15"},
        {R"({"groups":[]} x)", "not JSON: garbage at the end of the document at byte 14"},
        {"{\"groups\":[],\"questions\":[\"\xff\"]}", "not JSON: invalid UTF8 string at byte 27"},
        {R"({"groups":[],"questions":[],"n":1e999})", "not JSON: illegal number at byte 37"},
        {QByteArray(5000, '['), "not JSON: too deeply nested document at byte 1025"},
    };
    for (const auto& c : cases) {
        QString error;
        // Only the first 40 bytes are printed, since one case runs to 5000 bytes.
        EXPECT_FALSE(Bank::decode(c.text, &error)) << c.text.left(40).toStdString();
        EXPECT_EQ(error, c.error);
    }
}

// The file carries unknown keys at several levels (name, way, place, extra), nulls for the
// optional keys and the lesson written as 9.0, and must still decode.
TEST(Decode, AcceptsNullOptionalsUnknownKeysAndWholeNumbersWrittenAsFractions)
{
    const QString text = QStringLiteral(
        R"({"name":"x","groups":[{"id":"g","name":"G","number":2,"topics":[]}],"course":null,"leetcode":null,
            "tracks":null,"leetcodeOf":null,
            "questions":[{"id":"a","way":"write","place":{"tool":1},
              "info":{"lesson":9.0,"lessonId":null,"lessonTitle":"L","mapNumber":null,"title":"T","prompt":"P",
                      "isolation":null,"swift":null,"topic":null,"difficulty":null,"file":null,
                      "xcodeHead":null,"xcodeTests":null,"extra":[1,{}]},
              "starter":"s","answer":"x","checks":null}]})");
    QString error;
    const std::optional<Bank> bank = Bank::decode(text.toUtf8(), &error);
    ASSERT_TRUE(bank) << error.toStdString();
    const Question& q = bank->questions.at(0);
    // Traced: lesson 9.0 reads as 9 and gives the key lesson-9; the null topic reads as the empty
    // string; file, given as null, reads as Code.swift; the null difficulty gives medium.
    EXPECT_EQ(q.lesson, 9);
    EXPECT_EQ(q.lessonKey(), "lesson-9");
    EXPECT_EQ(q.topic, "");
    EXPECT_EQ(q.file, "Code.swift");
    EXPECT_EQ(q.level, Level::medium);
    EXPECT_FALSE(q.checks || q.mapNumber || q.isolation || q.swift || q.xcodeHead || q.xcodeTests);
    EXPECT_TRUE(bank->leetcode.isEmpty() && bank->tracks.isEmpty() && bank->leetcodeOf.isEmpty());
    // With no course, the lesson key lesson-9 becomes a lesson of its own.
    EXPECT_TRUE(bank->lesson(QStringLiteral("lesson-9")));
}

TEST(Decode, AKeyWrittenTwiceReadsAsItsLast)
{
    // Both a duplicated leetcodeOf entry and a duplicated title key are read as their last copy.
    const auto bank = Bank::decode(withTop(R"("leetcodeOf":{"a":{"number":1,"level":"Easy"},"a":{"number":2,"level":"Medium"}})")
                                       .replace(R"("title":"T")", R"("title":"T","title":"Second")")
                                       .toUtf8());
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->questions[0].title, "Second");
    EXPECT_EQ(bank->leetcodeOf.size(), 1);
    EXPECT_EQ(bank->leetcodeOf.value(QStringLiteral("a")).number, 2);
}

// Keys are the same whether written plainly or with escapes, in the file's order or another;
// a key that only begins like a known one is someone else's.
TEST(Decode, KnowsKeysHoweverWrittenAndInAnyOrder)
{
    // Escaped spellings of id, title and groups must still match, with groups placed after
    // questions; ide, titles, lessonIdentity and lesso are other keys that must not be taken for
    // id, title, lessonId or lesson, and lesso, written after lesson, would otherwise overwrite 3
    // with 1.
    const auto bank = Bank::decode(QByteArray(
        R"({"questions":[{"answer":"x","\u0069d":"a","starter":"s","ide":"no",
             "info":{"prompt":"P","titles":"no","ti\u0074le":"T","lessonTitle":"L","lessonIdentity":"no","lesson":3,
                     "lessonId":"l3","lesso":1}}],
            "grou\u0070s":[]})"));
    ASSERT_TRUE(bank);
    const Question& q = bank->questions.at(0);
    EXPECT_EQ(q.id, "a");
    EXPECT_EQ(q.title, "T");
    EXPECT_EQ(q.lessonTitle, "L");
    EXPECT_EQ(q.lessonId, "l3");
    EXPECT_EQ(q.lesson, 3);
    EXPECT_EQ(q.prompt, "P");

    // An escape JSON does not define fails the parse even in a key no record reads.
    QString error;
    EXPECT_FALSE(Bank::decode(withTop(R"("\q":1)").toUtf8(), &error));
    EXPECT_TRUE(error.startsWith("not JSON: illegal escape sequence at byte ")) << error.toStdString();
}

TEST(Decode, ReadsIntegersToTheEdgesOf64Bits)
{
    // Integers may be written as whole fractions, with exponents or as negative zero, and the full
    // signed 64-bit range is read exactly.
    const struct {
        const char* written;
        qint64 read;
    } cases[] = {
        {"7", 7},
        {"9.0", 9},
        {"1e3", 1000},
        {"2.5E1", 25},
        {"-0", 0},
        {"-0.0", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases) {
        QString error;
        // Each spelling becomes the lesson of the one question, so a successful read is checked
        // through lesson.
        const auto bank = Bank::decode(questionWith(QStringLiteral("\"lesson\":%1").arg(c.written).toUtf8().constData()).toUtf8(), &error);
        ASSERT_TRUE(bank) << c.written << ": " << error.toStdString();
        EXPECT_EQ(bank->questions[0].lesson, c.read) << c.written;
    }
}

TEST(Decode, OnlyLowerCaseEasyIsEasy)
{
    // Only the exact string easy gives easy; hard, a capitalised Easy, the empty string and null
    // all read as medium.
    const struct {
        const char* difficulty;
        Level level;
    } cases[] = {
        {R"("easy")", Level::easy}, {R"("medium")", Level::medium}, {R"("hard")", Level::medium},
        {R"("Easy")", Level::medium}, {R"("")", Level::medium}, {"null", Level::medium},
    };
    for (const auto& c : cases) {
        const auto bank = Bank::decode(
            questionWith(QStringLiteral(R"("lesson":1,"difficulty":%1)").arg(c.difficulty).toUtf8().constData()).toUtf8());
        ASSERT_TRUE(bank) << c.difficulty;
        EXPECT_EQ(bank->questions[0].level, c.level) << c.difficulty;
    }
}

TEST(Decode, ReadsAFileWithOnlyGroupsAndQuestions)
{
    // Minimal has no course and an empty map, so its question gets the added other section and the
    // other group, placed last.
    const auto bank = Bank::decode(minimal);
    ASSERT_TRUE(bank);
    EXPECT_TRUE(bank->leetcode.isEmpty() && bank->tracks.isEmpty() && bank->leetcodeOf.isEmpty());
    ASSERT_EQ(bank->sections.size(), 1);
    EXPECT_EQ(bank->sections[0].id, "other");
    EXPECT_EQ(bank->groups.last().id, "other");
}

TEST(Decode, ReadsOptionalPartsOfProblemsLessonsAndTrackLessons)
{
    // Every optional part is left out: the course lesson has no map number, the problem no
    // question or topics, the track lesson no number and the track no nested table.
    const auto bank = Bank::decode(withTop(
        R"("course":[{"id":"l","number":1,"title":"t","section":"s","sectionNumber":1,"sectionLabel":"S"}],
           "leetcode":[{"section":"s","problems":[{"number":1,"title":"t","level":"Easy"}]}],
           "tracks":[{"number":1,"question":"a","title":"t","says":"s","lessons":[{"id":"l","kind":"k","name":"n","why":"w","standsOn":[],"steps":["a"]}]}])")
                                       .toUtf8());
    ASSERT_TRUE(bank);
    // Without a map number the lesson is shown as its number, 1.
    EXPECT_EQ(bank->lesson(QStringLiteral("l"))->shown, "1");
    EXPECT_FALSE(bank->leetcode[0].problems[0].question);
    EXPECT_FALSE(bank->leetcode[0].problems[0].topics);
    EXPECT_FALSE(bank->tracks[0].lessons[0].number);
    EXPECT_FALSE(bank->tracks[0].nested);
}

// Cut, flipped and random bytes must be refused or read, never crash the reader.
TEST(Decode, SurvivesDamagedAndRandomInput)
{
    // The fixture must decode whole, so any refusal below comes from the damage.
    const QByteArray whole = fixtureBytes(QStringLiteral("bank.json"));
    ASSERT_TRUE(Bank::decode(whole));
    // Prefixes cut every 61 bytes must each be refused with a message.
    for (qsizetype cut = 0; cut < whole.size() - 2; cut += 61) {
        QString error;
        EXPECT_FALSE(Bank::decode(whole.left(cut), &error)) << cut;
        EXPECT_FALSE(error.isEmpty());
    }
    // A fixed seed makes the damage repeatable; damaged files may decode or not, and only a crash
    // would fail.
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        QByteArray damaged = whole;
        for (int n = 0; n < 3; ++n)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        (void)Bank::decode(damaged);
    }
    // Pure noise of 1 to 1999 random bytes must be refused.
    for (int i = 0; i < 100; ++i) {
        QByteArray noise(random.bounded(1, 2000), Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        EXPECT_FALSE(Bank::decode(noise));
    }
    // A million unclosed brackets or braces must be refused rather than run the reader out of
    // stack.
    for (const char open : {'[', '{'})
        EXPECT_FALSE(Bank::decode(QByteArray(1'000'000, open))) << open;
}

// Every escape JSON has, and characters of every UTF-8 width, at every place in a short text
// (shared between fields) and a long one (read apart), so that no stretch of the unescaping
// goes untried.
TEST(Decode, UndoesEveryEscapeAndReadsCharactersOfEveryWidth)
{
    // The pieces cover each escape, a surrogate pair, an escaped NUL and raw UTF-8 of two, three
    // and four bytes.
    const struct {
        const char* written;
        QString read;
    } pieces[] = {
        {R"(\")", "\""}, {R"(\\)", "\\"}, {R"(\/)", "/"}, {R"(\b)", "\b"}, {R"(\f)", "\f"},
        {R"(\n)", "\n"}, {R"(\r)", "\r"}, {R"(\t)", "\t"}, {R"(\u0041)", "A"}, {R"(\u00E9)", QString(QChar(0xE9))},
        {R"(\u20ac)", QString(QChar(0x20AC))}, {R"(\ud83d\ude00)", QString::fromUcs4(U"\U0001F600", 1)},
        {R"(\u0000)", QString(QChar(0))}, {"\xc3\xa9", QString(QChar(0xE9))}, {"\xe2\x82\xac", QString(QChar(0x20AC))},
        {"\xf0\x9f\x98\x80", QString::fromUcs4(U"\U0001F600", 1)}, {"a", "a"},
    };
    // For each length and each at, every piece follows at % 19 filler x's and the title ends with
    // length - at y's, so the pieces fall at many byte offsets; for at = 3 and length 8, each
    // piece follows xxx and five y's close the title.
    for (const int length : {8, 40}) {
        for (int at = 0; at < length; ++at) {
            QByteArray written;
            QString read;
            for (const auto& piece : pieces) {
                const QByteArray plain(at % 19, 'x');
                written += plain + piece.written;
                read += QString::fromLatin1(plain) + piece.read;
            }
            written += QByteArray(length - at, 'y');
            read += QString(length - at, QLatin1Char('y'));
            QString error;
            // The built title replaces T in a one-question document and must read back as exactly
            // the expected text.
            const auto bank = Bank::decode(questionWith(R"("lesson":1)").toUtf8().replace(R"("title":"T")", "\"title\":\"" + written + '"'), &error);
            ASSERT_TRUE(bank) << written.toStdString() << ": " << error.toStdString();
            EXPECT_EQ(bank->questions[0].title, read) << written.toStdString();
        }
    }
}

// What the reader refuses that a lenient parser lets through, each named with its place.
TEST(Decode, RefusesStringsThatAreNotJsonAndNamesWhere)
{
    // Each title is broken in one way, and the error must name that fault and a byte inside the
    // title.
    const struct {
        QByteArray title;
        QString what;
    } cases[] = {
        {R"(\ud83d)", "unpaired surrogate in a string"},
        {R"(\ud83dx)", "unpaired surrogate in a string"},
        {R"(\ud83d\u0041)", "unpaired surrogate in a string"},
        {R"(\ude00\ud83d)", "unpaired surrogate in a string"},
        {R"(a long title that ends in half a pair \ude00)", "unpaired surrogate in a string"},
        {R"(\q)", "illegal escape sequence"},
        {R"(a long title with a line\nbreak in it, then \q)", "illegal escape sequence"},
        {"\\\xff", "illegal escape sequence"},
        {"tab\there", "unescaped control character in a string"},
        {"\xff", "invalid UTF8 string"},
        {"\xc0\xaf", "invalid UTF8 string"},
        {"\xed\xa0\x80", "invalid UTF8 string"},
        {"\xe2\x82", "invalid UTF8 string"},
    };
    for (const auto& c : cases) {
        const QByteArray text = questionWith(R"("lesson":1)").toUtf8().replace(R"("title":"T")", "\"title\":\"" + c.title + '"');
        // Nine bytes is the length of "title": plus the opening quote, so where is the title's
        // first byte; the error's last word is the offset, which must fall within the title.
        const qsizetype where = text.indexOf("\"title\":\"") + 9;
        QString error;
        EXPECT_FALSE(Bank::decode(text, &error)) << c.title.toStdString();
        EXPECT_TRUE(error.startsWith("not JSON: " + c.what + " at byte ")) << error.toStdString();
        const qsizetype at = error.section(' ', -1).toLongLong();
        EXPECT_TRUE(at >= where && at < where + c.title.size()) << c.title.toStdString() << ": " << error.toStdString();
    }
    // Strings that no record reads are held to the same rules.
    QString error;
    // A notes key that no record reads is still checked for an unpaired surrogate.
    EXPECT_FALSE(Bank::decode(withTop(R"("notes":{"by":["\ud800"]})").toUtf8(), &error));
    EXPECT_TRUE(error.startsWith("not JSON: unpaired surrogate in a string")) << error.toStdString();
    // And bytes that are not UTF-8 anywhere in the file, here in a key that no record reads.
    EXPECT_FALSE(Bank::decode(withTop(R"("notes":{"KEY":1})").toUtf8().replace("KEY", "k\xffy"), &error));
    EXPECT_TRUE(error.startsWith("not JSON: invalid UTF8 string at byte ")) << error.toStdString();
}

TEST(Decode, ReadsNumbersAtThe64BitEdgeAndRefusesThosePastIt)
{
    // Refused spellings give the same beyond-64-bits message: one past the signed minimum, the
    // unsigned maximum and above, long digit strings and exponents. 9223372036854774784.0 is the
    // largest double below 2^63, so it is read, and -2^63 written as a fraction is exact.
    const struct {
        const char* written;
        std::optional<qint64> read; // none: beyond 64 bits
    } cases[] = {
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-9223372036854775808.0", std::numeric_limits<qint64>::min()},
        {"9223372036854774784.0", 9223372036854774784},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {"9.3e18", std::nullopt},
        {"-1e19", std::nullopt},
    };
    for (const auto& c : cases) {
        QString error;
        const auto bank = Bank::decode(questionWith(QStringLiteral("\"lesson\":%1").arg(c.written).toUtf8().constData()).toUtf8(), &error);
        if (c.read) {
            ASSERT_TRUE(bank) << c.written << ": " << error.toStdString();
            EXPECT_EQ(bank->questions[0].lesson, *c.read) << c.written;
        } else {
            EXPECT_FALSE(bank) << c.written;
            EXPECT_EQ(error, "questions[0].info.lesson: expected an integer, found a number beyond 64 bits") << c.written;
        }
    }
}

// Depth is bounded, so a hostile file cannot run the reader out of stack, wherever it nests.
TEST(Decode, ReadsDeepValuesNoRecordReadsAndRefusesDeeperOnes)
{
    // Builds a top-level deep key holding depth nested arrays closed again, a value no record
    // reads.
    const auto nested = [](int depth) {
        return withTop(("\"deep\":" + QByteArray(depth, '[') + QByteArray(depth, ']')).constData()).toUtf8();
    };
    // A thousand levels decode, while 1100 and 100000 are refused as too deeply nested, so the
    // limit lies between.
    EXPECT_TRUE(Bank::decode(nested(1000)));
    for (const int depth : {1100, 100'000}) {
        QString error;
        EXPECT_FALSE(Bank::decode(nested(depth), &error)) << depth;
        EXPECT_TRUE(error.startsWith("not JSON: too deeply nested document at byte ")) << error.toStdString();
    }
    QString error;
    // 100000 unclosed braces need only be refused as not JSON, whichever fault the parser reports
    // first.
    EXPECT_FALSE(Bank::decode(withTop(("\"deep\":" + QByteArray(100'000, '{')).constData()).toUtf8(), &error));
    EXPECT_TRUE(error.startsWith("not JSON: ")) << error.toStdString();
}

// A document cut short is text that is not JSON, wherever the cut falls, never a key missing.
TEST(Decode, NamesEveryTruncatedDocumentAsNotJson)
{
    // Trimmed so that no prefix short of the whole is a complete document followed only by
    // whitespace, which would decode.
    const QByteArray whole = fixtureBytes(QStringLiteral("selfcheck-three.json")).trimmed();
    ASSERT_TRUE(Bank::decode(whole));
    // Every prefix, the empty one included, must be a parse failure rather than a schema message
    // such as a missing key.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QString error;
        EXPECT_FALSE(Bank::decode(whole.left(cut), &error)) << cut;
        EXPECT_TRUE(error.startsWith("not JSON: ")) << cut << ": " << error.toStdString();
    }
}

} // namespace
