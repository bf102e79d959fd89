#pragma once

// A questions file with one long track, made in memory: 12 lessons of 10 steps, each lesson
// standing on the next and six also on one further down (the side lanes), every fifth step
// the top of another Medium's track nested in it, and a LeetCode line on every third step.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace bench {

inline constexpr qint64 generatedTrackNumber = 1;

inline QByteArray generatedTrackBank(int lessons = 12, int steps = 10)
{
    QJsonArray questions;
    QJsonObject leetcodeOf;
    const auto question = [&questions](const QString& id, const QString& title) {
        questions.append(QJsonObject{{"id", id},
                                     {"info", QJsonObject{{"lesson", 1}, {"lessonId", "course"}, {"lessonTitle", "Course"},
                                                          {"title", title}, {"prompt", "Write it."}, {"topic", "all-easy"},
                                                          {"difficulty", "easy"}}},
                                     {"starter", "// " + id + "\n"},
                                     {"answer", "// answer\n"}});
    };
    const QList<QPair<int, int>> skips = {{0, 2}, {1, 3}, {3, 5}, {5, 8}, {7, 10}, {8, 11}};
    QJsonArray lessonList;
    QJsonArray tracks;
    QJsonObject nested;
    for (int l = 0; l < lessons; ++l) {
        QJsonArray standsOn;
        if (l + 1 < lessons)
            standsOn.append(QString("lesson%1").arg(l + 1));
        for (const auto& [from, to] : skips)
            if (from == l && to < lessons)
                standsOn.append(QString("lesson%1").arg(to));
        QJsonArray stepIds;
        for (int s = 0; s < steps; ++s) {
            const QString id = QString("step%1-%2").arg(l).arg(s);
            stepIds.append(id);
            question(id, QString("Step %1 of lesson %2, a title long enough to wrap onto a second line").arg(s + 1).arg(l + 1));
            if (s % 3 == 0)
                leetcodeOf.insert(id, QJsonObject{{"number", 1000 + l * steps + s}, {"level", "Easy"}});
            if (l > 0 && s % 5 == 0) {
                const qint64 medium = 100 + l * steps + s;
                nested.insert(id, medium);
                tracks.append(QJsonObject{{"number", medium}, {"question", id}, {"title", "Nested Medium " + id},
                                          {"says", "A track of its own."},
                                          {"lessons", QJsonArray{QJsonObject{{"id", "own"}, {"kind", "last"}, {"name", "Own"},
                                                                             {"why", "Its own."}, {"standsOn", QJsonArray{}},
                                                                             {"steps", QJsonArray{}}}}}});
            }
        }
        lessonList.append(QJsonObject{{"id", QString("lesson%1").arg(l)}, {"kind", l == 0 ? "last" : "lesson"},
                                      {"number", QString("%1.%2").arg(l / 4 + 1).arg(l % 4 + 1)},
                                      {"name", QString("Lesson %1 on the way up").arg(l + 1)},
                                      {"why", "Why this lesson comes here, with *emphasis* and `code`, over a line or two of words."},
                                      {"standsOn", standsOn}, {"steps", stepIds}});
    }
    question("top", "The Medium at the top");
    tracks.prepend(QJsonObject{{"number", generatedTrackNumber}, {"question", "top"}, {"title", "The Medium at the Top"},
                               {"says", "The whole climb, *lesson by lesson*, to the Medium."},
                               {"lessons", lessonList}, {"nested", nested}});
    const QJsonArray groups{QJsonObject{{"id", "all"}, {"name", "All"},
                                        {"topics", QJsonArray{QJsonObject{{"id", "all-easy"}, {"name", "Easy"}}}}}};
    const QJsonArray course{QJsonObject{{"id", "course"}, {"number", 1}, {"mapNumber", "1.1"}, {"title", "Course"},
                                        {"section", "s"}, {"sectionNumber", 1}, {"sectionLabel", "S"}}};
    return QJsonDocument(QJsonObject{{"groups", groups}, {"course", course}, {"questions", questions},
                                     {"leetcode", QJsonArray{}}, {"tracks", tracks}, {"leetcodeOf", leetcodeOf}})
        .toJson(QJsonDocument::Compact);
}

} // namespace bench
