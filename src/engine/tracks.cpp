// The practice side of the LeetCode 75 and its tracks.
#include "practice.h"

namespace {

// The order a track is climbed in: its steps from the lowest, then the top.
QStringList climbing(const Bank::Track& track)
{
    // The top question goes last, after every step the track climbs through.
    QStringList order = track.climb();
    order.append(track.question);
    return order;
}

} // namespace

// Null when no track is kept or its number is not in the bank's tracks.
const Bank::Track* Practice::track() const
{
    if (!kept_.track)
        return nullptr;
    const auto found = bank_.tracksByNumber.constFind(*kept_.track);
    return found == bank_.tracksByNumber.constEnd() ? nullptr : &*found;
}

void Practice::chooseLeetCode()
{
    // An unset choice counts as off, so this writes only when the mode actually changes.
    if (kept_.byLeetCode.value_or(false))
        return;
    changeChecks([](Kept& kept) { kept.byLeetCode = true; });
}

void Practice::goOnTrack(qint64 number, bool keeping)
{
    // An unknown number changes nothing and saves nothing.
    const auto found = bank_.tracksByNumber.constFind(number);
    if (found == bank_.tracksByNumber.constEnd())
        return;
    const Bank::Track& on = *found;
    keep(&Kept::track, std::optional<qint64>(number));
    setLeftTrack(std::nullopt);
    setReveal(std::nullopt);
    setTrackFolded(Bank::Track::closed(on, kept_.right));
    // When keeping and the current question is on this track, its step is revealed in place of
    // opening the top.
    if (keeping && round_ && on.contains(round_->question().id)) {
        showStep(round_->question().id);
        save();
        return;
    }
    // With the top already on screen nothing opens, and so nothing would save the track.
    const bool topShown = round_ && round_->question().id == on.question;
    open(on.question);
    if (topShown)
        save();
}

void Practice::leaveTrack()
{
    // The track number is noted as left before it is cleared.
    setLeftTrack(kept_.track);
    keep(&Kept::track, std::optional<qint64>());
    setTrackFolded({});
    setReveal(std::nullopt);
    save();
}

// Picks the first unanswered id in climbing order, other than avoiding. With [a, b, top] all right
// and avoiding b, at is 1 and the answer is top; avoiding top gives (2 + 1) % 3 = 0, so a.
std::optional<QString> Practice::nextStep(const Bank::Track& track, const std::optional<QString>& avoiding) const
{
    const QStringList order = climbing(track);
    for (const QString& id : order) {
        if (id != avoiding && !kept_.right.contains(id))
            return id;
    }
    if (!avoiding)
        return order.first();
    const qsizetype at = order.indexOf(*avoiding);
    if (at < 0)
        return order.first();
    if (!kept_.right.contains(*avoiding))
        return *avoiding; // the only one left
    return order.at((at + 1) % order.size());
}

std::optional<QString> Practice::nextUp(const Bank::Track& track) const
{
    for (const QString& id : climbing(track)) {
        if (!kept_.right.contains(id))
            return id;
    }
    return std::nullopt;
}

QSet<QString> Practice::litLessons(const Bank::Track& track) const
{
    // No round, or the top on screen, lights no lesson.
    if (!round_ || round_->question().id == track.question)
        return {};
    const Bank::Track::Lesson* lesson = track.lesson(round_->question().id);
    if (!lesson)
        return {};
    QSet<QString> lit{lesson->id};
    // standsOn may loop; each lesson is visited once.
    for (const Bank::Track::Lesson* up = track.above(lesson->id); up && !lit.contains(up->id);
         up = track.above(up->id))
        lit.insert(up->id);
    return lit;
}

void Practice::showStep(const QString& id)
{
    if (const Bank::Track* on = track()) {
        if (const Bank::Track::Lesson* lesson = on->lesson(id)) {
            QSet<QString> folded = trackFolded_;
            folded.remove(lesson->id);
            setTrackFolded(folded);
        }
    }
    // A fresh UUID makes each request unequal to the last, since Reveal's equality includes id, so
    // asking twice for the same step still reads as a new request.
    setReveal(Reveal{QUuid::createUuid(), id, std::nullopt});
}

void Practice::jump(const QString& lesson)
{
    QSet<QString> folded = trackFolded_;
    folded.remove(lesson);
    setTrackFolded(folded);
    setReveal(Reveal{QUuid::createUuid(), std::nullopt, lesson});
}

void Practice::toggleFoldTrackLesson(const QString& lesson)
{
    QSet<QString> folded = trackFolded_;
    // remove answers false when the lesson was not folded, so it is folded instead.
    if (!folded.remove(lesson))
        folded.insert(lesson);
    setTrackFolded(folded);
}
