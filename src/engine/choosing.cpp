// Which questions are asked, and which one comes next.
#include "practice.h"

#include <vector>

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
    return kept_.checked.contains(bank_.topicOf(question));
}

QList<Question> Practice::pool() const
{
    std::vector<const Question*> asked;
    asked.reserve(bank_.questions.size());
    for (const Question& question : bank_.questions) {
        if (isAsked(question))
            asked.push_back(&question);
    }
    if (qsizetype(asked.size()) == bank_.questions.size())
        return bank_.questions; // nothing filtered out: share the bank's own list
    QList<Question> pool;
    pool.reserve(qsizetype(asked.size()));
    for (const Question* question : asked)
        pool.append(*question);
    return pool;
}

namespace {

// How a candidate for the next question places: lower comes first. The lesson number is
// looked up only when rank and last do not already decide.
struct Place {
    int rank = 0;
    qint64 last = 0;
    qint64 position = 0;
    const Question* question = nullptr;
    mutable std::optional<qint64> lesson;
};

} // namespace

std::optional<QString> Practice::pickNext(const std::optional<QString>& avoiding) const
{
    if (const Bank::Track* on = track())
        return nextStep(*on, avoiding);

    // Due questions first (the one left longest first), then never seen in the course's
    // order, then those seen in the last two rounds, and the ones already right last.
    const bool byLessons = kept_.choosing == Choosing::lessons;
    const auto lessonOf = [&](const Place& place) {
        if (!place.lesson)
            place.lesson = bank_.lessonNumber(*place.question);
        return *place.lesson;
    };
    const auto before = [&](const Place& a, const Place& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.rank != 1 && a.last != b.last)
            return a.last < b.last;
        if (byLessons && lessonOf(a) != lessonOf(b))
            return lessonOf(a) < lessonOf(b);
        return a.position < b.position;
    };

    const Question* first = nullptr;
    std::optional<Place> best;
    // Questions come in the bank's order, so the loop's count is the place in that order
    // (a repeated id is the same question to the learner either way).
    qint64 position = -1;
    for (const Question& question : bank_.questions) {
        ++position;
        if (!isAsked(question))
            continue;
        if (!first)
            first = &question;
        if (avoiding && question.id == *avoiding)
            continue;
        Place place{1, 0, position, &question, std::nullopt};
        if (kept_.right.contains(question.id))
            place.rank = 3;
        else if (kept_.seen.value(question.id, 0) > 0)
            place.rank = 2; // or 0 once due, below
        if (best && place.rank > best->rank && place.rank != 2)
            continue; // cannot come first, whatever its last
        if (place.rank != 1) {
            place.last = kept_.last.value(question.id, 0);
            if (place.rank == 2 && kept_.tick - place.last >= 2)
                place.rank = 0;
        }
        if (!best || before(place, *best))
            best = place;
    }
    if (best)
        return best->question->id;
    if (first)
        return first->id; // the question on screen is the only one asked
    return std::nullopt;
}
