// Which questions are asked, and which one comes next.
#include "practice.h"

#include <limits>
#include <tuple>

Choosing Practice::choosing() const
{
    return kept_.choosing.value_or(Choosing::topics);
}

bool Practice::isAsked(const Question& question) const
{
    if (const Bank::Track* on = track())
        return on->contains(question.id);
    if (kept_.byLeetCode.value_or(false) && !bank_.leetcodeQuestions.isEmpty())
        return bank_.leetcodeQuestions.contains(question.id);
    if (kept_.choosing == Choosing::lessons)
        return !kept_.offLessons || !kept_.offLessons->contains(question.lessonKey());
    return kept_.checked.contains(question.topic);
}

QList<Question> Practice::pool() const
{
    QList<Question> asked;
    for (const Question& question : bank_.questions) {
        if (isAsked(question))
            asked.append(question);
    }
    return asked;
}

std::optional<QString> Practice::pickNext(const std::optional<QString>& avoiding) const
{
    if (const Bank::Track* on = track())
        return nextStep(*on, avoiding);

    // Due questions first (the one left longest first), then never seen in the course's
    // order, then those seen in the last two rounds, and the ones already right last.
    const bool byLessons = kept_.choosing == Choosing::lessons;
    const auto key = [&](const Question& question) {
        const QString& id = question.id;
        const qint64 last = kept_.last.value(id, 0);
        int rank = 1;
        if (kept_.right.contains(id))
            rank = 3;
        else if (kept_.seen.value(id, 0) > 0)
            rank = kept_.tick - last < 2 ? 2 : 0;
        const auto place = bank_.order.constFind(id);
        return std::make_tuple(rank, rank == 1 ? 0 : last, byLessons ? bank_.lessonNumber(question) : 0,
                               place == bank_.order.constEnd() ? std::numeric_limits<qint64>::max() : *place);
    };

    const Question* first = nullptr;
    const Question* best = nullptr;
    decltype(key(Question())) bestKey;
    for (const Question& question : bank_.questions) {
        if (!isAsked(question))
            continue;
        if (!first)
            first = &question;
        if (avoiding && question.id == *avoiding)
            continue;
        const auto candidate = key(question);
        if (!best || candidate < bestKey) {
            best = &question;
            bestKey = candidate;
        }
    }
    if (best)
        return best->id;
    if (first)
        return first->id; // the question on screen is the only one asked
    return std::nullopt;
}
