/*
 * Builds, entirely in memory and from loop indexes alone, a compact JSON questions file that the
 * benchmarks share. The same count always yields the same bytes. It holds groups with easy and
 * medium levels, a course of lessons in sections, questions that all carry the same long prompt
 * and code, problem sections that point at every 60th question, and tracks that climb through a
 * few questions each. Titles draw words from a fixed list through wordsFrom, so filters that
 * search for those words find matches.
 */
#pragma once

// The large questions file the benchmarks share, made in memory.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <iterator>

namespace bench {

inline const char* const words[] = {"binary", "search", "tree", "graph", "window", "sum", "pairs", "stack", "queue",
                                    "prefix", "interval", "greedy", "heap", "string", "count", "path"};

// Picks word (seed * 7 + i * 3) % 16 for each i. For example, seed 2 with count 2 gives indexes 14
// and 1, which is "count search".
inline QString wordsFrom(int seed, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QString::fromUtf8(words[(seed * 7 + i * 3) % std::size(words)]));
    return out.join(QLatin1Char(' '));
}

// About 10 MB: 5,000 questions in 200 lessons of 20 sections, 10 groups, the 75, 20 tracks.
// Fewer questions make fewer lessons, about 2 KB a question.
inline QByteArray generatedBank(int count = 5000)
{
    QJsonArray groups;
    for (int g = 0; g < 10; ++g)
        groups.append(QJsonObject{{"id", QString("g%1").arg(g)},
                                  {"name", QString("Group %1 %2").arg(g).arg(wordsFrom(g, 2))},
                                  {"topics", QJsonArray{QJsonObject{{"id", QString("g%1-easy").arg(g)}, {"name", "Easy"}},
                                                        QJsonObject{{"id", QString("g%1-medium").arg(g)}, {"name", "Medium"}}}}});
    QJsonArray course;
    // One lesson per 25 questions, rounded up: 5,000 questions give 200 lessons and 2,000 give 80.
    // mapNumber is section.position, so l = 23 becomes "3.4".
    for (int l = 0; l < (count + 24) / 25; ++l)
        course.append(QJsonObject{{"id", QString("l%1").arg(l)}, {"number", l + 1},
                                  {"mapNumber", QString("%1.%2").arg(l / 10 + 1).arg(l % 10 + 1)},
                                  {"title", QString("Lesson on %1").arg(wordsFrom(l, 2))},
                                  {"section", QString("s%1").arg(l / 10)}, {"sectionNumber", l / 10 + 1},
                                  {"sectionLabel", QString("Section %1").arg(l / 10 + 1)}});
    // Every question carries these same two repeated texts (the prompt 30 times over, the code 6
    // times), and they make up most of each question's size.
    const QString prompt = QString("Write the function described here. ").repeated(30) + "\n\n**Example 1**\n\n```swift\nf(1)    // 2\n```\n";
    const QString code = QString("func f(_ numbers: [Int]) -> Int {\n    numbers.reduce(0, +)\n}\n").repeated(6);
    QJsonArray questions;
    QJsonObject leetcodeOf;
    for (int q = 0; q < count; ++q) {
        // Question q belongs to lesson q / 25, matching the course above: q = 4,999 falls in
        // lesson 199, the last of 200.
        const int l = q / 25;
        const QString id = QString("q%1").arg(q);
        questions.append(QJsonObject{
            {"id", id},
            {"info", QJsonObject{{"lesson", l + 1}, {"lessonId", QString("l%1").arg(l)}, {"lessonTitle", "Lesson"},
                                 {"title", QString("%1 number %2").arg(wordsFrom(q, 3)).arg(q)}, {"prompt", prompt},
                                 {"topic", QString("g%1-%2").arg(q % 10).arg(q % 3 ? "easy" : "medium")},
                                 {"difficulty", q % 3 ? "easy" : "medium"}, {"file", "Code.swift"}}},
            {"starter", code}, {"answer", code}, {"checks", "expect(f([1]), equals: 1, \"one\")\n"}});
        // Every 60th question gets a problem number of 100 + q. That is 84 entries for 5,000
        // questions (q0 to q4980) and 34 for 2,000.
        if (q % 60 == 0)
            leetcodeOf.insert(id, QJsonObject{{"number", 100 + q}, {"level", "Medium"}});
    }
    QJsonArray leetcode;
    for (int s = 0; s < 15; ++s) {
        QJsonArray problems;
        for (int p = 0; p < 5; ++p) {
            // Problem n, from 0 to 74, points at question q(n * 60) and has number 100 + n * 60,
            // the same pair that leetcodeOf records. With 2,000 questions, the problems from n =
            // 34 on name questions past q1999.
            const int n = s * 5 + p;
            problems.append(QJsonObject{{"number", 100 + n * 60}, {"title", QString("Problem %1 %2").arg(n).arg(wordsFrom(n, 2))},
                                        {"level", n % 2 ? "Easy" : "Medium"}, {"question", QString("q%1").arg(n * 60)},
                                        {"topics", QJsonArray{wordsFrom(n, 1), wordsFrom(n + 5, 2)}}});
        }
        // The first ten sections are named after the group ids g0 to g9; the other five get labels
        // from "Section 10" to "Section 14".
        leetcode.append(QJsonObject{{"section", s < 10 ? QString("g%1").arg(s) : QString("Section %1").arg(s)},
                                    {"problems", problems}});
    }
    QJsonArray tracks;
    // Track t points at question q(t * 60), the same question as problem n = t. Its three lessons
    // take steps q(t * 200 + l * 3) and the one after, so track 19's last lesson takes q3806 and
    // q3807.
    for (int t = 0; t < 20; ++t) {
        QJsonArray lessons;
        for (int l = 0; l < 3; ++l)
            lessons.append(QJsonObject{{"id", QString("t%1-%2").arg(t).arg(l)}, {"kind", l ? "lesson" : "last"},
                                       {"name", "Lesson"}, {"why", "Because"},
                                       {"standsOn", QJsonArray{QString("t%1-%2").arg(t).arg(l + 1)}},
                                       {"steps", QJsonArray{QString("q%1").arg(t * 200 + l * 3), QString("q%1").arg(t * 200 + l * 3 + 1)}}});
        tracks.append(QJsonObject{{"number", 100 + t * 60}, {"question", QString("q%1").arg(t * 60)}, {"title", "Top"},
                                  {"says", "Climb"}, {"lessons", lessons}});
    }
    return QJsonDocument(QJsonObject{{"groups", groups}, {"course", course}, {"questions", questions},
                                     {"leetcode", leetcode}, {"tracks", tracks}, {"leetcodeOf", leetcodeOf}})
        .toJson(QJsonDocument::Compact);
}

} // namespace bench
