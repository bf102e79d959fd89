// The self-check's chapter on the LeetCode 75 and a track.
#include "selfcheck.h"

#include "practice.h"

#include <algorithm>

// --- N. The LeetCode 75 and a track ----------------------------------------------------

void SelfCheck::tracks()
{
    // Steps 0 and 1 are read below, and the search requires three. With no such track the chapter
    // is skipped, not failed.
    const Bank::Track* found = nullptr;
    for (const Bank::Track& track : p.bank().tracks) {
        if (track.climb().size() >= 3) {
            found = &track;
            break;
        }
    }
    if (!found) {
        skip("going on a track, and what Next does there", "a track with three steps");
        return;
    }
    // The track is copied out before reset and the moves that follow.
    const Bank::Track t = *found;
    const QStringList steps = t.climb();
    reset();
    p.chooseLeetCode();
    // Every question in the pool must be one of the LeetCode questions, and the pool must not be
    // empty.
    const QList<Question> asked = p.pool();
    check("by the LeetCode 75, the 75 are what is asked",
          !asked.isEmpty() && std::all_of(asked.cbegin(), asked.cend(), [&](const Question& question) {
              return p.bank().leetcodeQuestions.contains(question.id);
          }));

    p.goOnTrack(t.number, false);
    check("going on a track puts the Medium itself on screen", onScreen() == t.question);
    // The pool is compared as a set against the climb plus the track's own Medium question, so
    // order does not matter.
    QSet<QString> onTrack(steps.cbegin(), steps.cend());
    onTrack.insert(t.question);
    const QStringList pooled = idsOf(p.pool());
    check("on a track, its steps are what is asked", QSet<QString>(pooled.cbegin(), pooled.cend()) == onTrack);
    bool closedRight = true;
    // For each lesson, being folded must match whether every one of its steps is right.
    for (const Bank::Track::Lesson& lesson : t.lessons) {
        const bool solved = std::all_of(lesson.steps.cbegin(), lesson.steps.cend(),
                                        [&](const QString& step) { return p.isRight(step); });
        closedRight = closedRight && p.trackFolded().contains(lesson.id) == solved;
    }
    check("coming onto a track, a lesson is closed only when every step in it is in the score", closedRight);

    p.next();
    // After reset step 0 is not right, so it is the lowest step still open.
    check("Next on a track opens its lowest step not in the score", onScreen() == steps.at(0));
    settle(passGrade());
    p.next();
    check("and after a first-try pass there, the step after it", onScreen() == steps.at(1));
    p.leaveTrack();
    check("leaving a track keeps the question on screen, and what was solved on it",
          onScreen() == steps.at(1) && !p.track() && p.isRight(steps.at(0)));
    p.goOnTrack(t.number, false);
    // Step 0 was passed on the track before leaving, so the next step up is step 1.
    check("coming back onto it, the steps solved there are still done", p.nextUp(t) == steps.at(1));
    p.leaveTrack();
    p.choose(Choosing::topics);
    // value_or(false) treats an unset choice as off.
    check("choosing by level turns the LeetCode 75 way off",
          !p.kept().byLeetCode.value_or(false) && p.choosing() == Choosing::topics);
}
