// The pure queries of tracks: the order of climbing, membership, and the lessons around a step.

#include "bank.h"

#include <algorithm>

QStringList Bank::Track::climb() const
{
    QStringList out;
    for (auto lesson = lessons.crbegin(); lesson != lessons.crend(); ++lesson)
        out.append(lesson->steps);
    return out;
}

bool Bank::Track::contains(const QString& id) const
{
    return id == question || lesson(id) != nullptr;
}

const Bank::Track::Lesson* Bank::Track::lesson(const QString& questionId) const
{
    for (const Lesson& lesson : lessons)
        if (lesson.steps.contains(questionId))
            return &lesson;
    return nullptr;
}

const Bank::Track::Lesson* Bank::Track::above(const QString& lessonId) const
{
    for (const Lesson& lesson : lessons)
        if (lesson.standsOn.contains(lessonId))
            return &lesson;
    return nullptr;
}

// A lesson without steps counts as closed here; views decide how to draw it.
QSet<QString> Bank::Track::closed(const Track& track, const QSet<QString>& right)
{
    QSet<QString> out;
    for (const Lesson& lesson : track.lessons) {
        const bool all = std::all_of(lesson.steps.cbegin(), lesson.steps.cend(),
                                     [&](const QString& step) { return right.contains(step); });
        if (all)
            out.insert(lesson.id);
    }
    return out;
}

const Bank::Track* Bank::track(const QString& topQuestionId) const
{
    for (qsizetype i : tracksOf.value(topQuestionId))
        if (tracks[i].question == topQuestionId)
            return &tracks[i];
    return nullptr;
}

QList<Bank::Track> Bank::tracksContaining(const QString& questionId) const
{
    QList<Track> out;
    for (qsizetype i : tracksOf.value(questionId))
        out.append(tracks[i]);
    return out;
}
