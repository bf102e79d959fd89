// The scoring rules: Submit, applying a grade or a look, the shares and the highlight.
#include "practice.h"

#include "base/verify.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

int Share::percent() const
{
    if (count < 1)
        return 0;
    if (right == count)
        return 100;
    // Nearest whole percent, halves away from zero, but 100 only when every one is right.
    const qint64 nearest = (200 * qint64(right) + count) / (2 * qint64(count));
    return int(std::min<qint64>(nearest, 99));
}

bool Practice::canSubmit() const
{
    return round_ && round_->phase() != Phase::running && !round_->showsAnswer();
}

void Practice::submit()
{
    if (!canSubmit())
        return;
    const std::shared_ptr<Round> round = round_;
    const QUuid run = QUuid::createUuid();
    round->setRun(run);
    round->setRestingPhase(round->phase());
    round->setPhase(Phase::running);

    // The task gets copies only; the grade comes back here through the watcher, on this
    // object's thread, and is dropped there when the learner has left the round.
    auto* watcher = new QFutureWatcher<Grade>(this);
    connect(watcher, &QFutureWatcher<Grade>::finished, this, [this, watcher, round, run] {
        graded(round, run, watcher->result());
        watcher->deleteLater();
    });
    const std::shared_ptr<Grading> grading = grading_;
    const QString code = round->code();
    const Question question = round->question();
    watcher->setFuture(QtConcurrent::run([grading, code, question] { return grading->grade(code, question); }));
}

void Practice::graded(const std::shared_ptr<Round>& round, const QUuid& run, const Grade& grade)
{
    if (round->run() != run)
        return;
    round->setRun(std::nullopt);
    settle(round.get(), grade);
}

void Practice::settle(Round* round, const Grade& grade)
{
    VERIFY(round);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, target = QPointer<Round>(round), grade] {
            if (target)
                settle(target, grade);
        }, Qt::QueuedConnection);
        return;
    }
    // A settled run is no longer running, whoever settled it.
    round->setRun(std::nullopt);
    round->setWide(room(grade));
    scored(*round, [this, round, grade] {
        const QString id = round->question().id;
        const bool wasRight = kept_.right.contains(id);
        round->setTries(round->tries() + 1);
        round->setGrade(grade);
        if (!grade.passed) {
            if (round->clean()) {
                round->setEvent(ScoreEvent::missedAfterPass);
            } else if (round->spoiled()) {
                round->setEvent(ScoreEvent::again);
            } else {
                round->setEvent(wasRight ? ScoreEvent::lost : ScoreEvent::missed);
                markRight(id, false);
                round->setSpoiled(Spoil::miss);
            }
            round->setPhase(Phase::failed);
            return;
        }
        if (!round->spoiled()) {
            round->setEvent(wasRight ? ScoreEvent::kept : ScoreEvent::gained);
            markRight(id, true);
            round->setClean(true);
        } else {
            round->setEvent(ScoreEvent::late);
        }
        round->setPhase(Phase::passed);
    });
}

void Practice::look(std::optional<bool> show)
{
    if (!round_)
        return;
    const bool shown = show.value_or(!round_->showsAnswer());
    if (shown == round_->showsAnswer())
        return;
    round_->setShowsAnswer(shown);
    if (!shown || round_->clean() || round_->spoiled()) {
        save();
        return;
    }
    Round& round = *round_;
    scored(round, [this, &round] { spoilByLook(round); });
}

// A look at the answer spoils the round, and the question leaves the score.
void Practice::spoilByLook(Round& round)
{
    const QString id = round.question().id;
    round.setEvent(kept_.right.contains(id) ? ScoreEvent::lookedLost : ScoreEvent::looked);
    markRight(id, false);
    round.setSpoiled(Spoil::look);
}

void Practice::markRight(const QString& id, bool right)
{
    QSet<QString> all = kept_.right;
    if (right)
        all.insert(id);
    else
        all.remove(id);
    keep(&Kept::right, all);
}

void Practice::revealInSheet(const QString& id)
{
    if (round_ && round_->question().id == id) {
        if (round_->clean() || round_->spoiled())
            return;
        Round& round = *round_;
        scored(round, [this, &round] { spoilByLook(round); });
        return;
    }
    if (!kept_.right.contains(id))
        return;
    const QSet<QString> before = kept_.right;
    markRight(id, false);
    light(before);
    save();
}

int Practice::scorePercent(const Question& question) const
{
    return kept_.choosing == Choosing::lessons ? shareLesson(question.lessonKey()).percent()
                                               : shareTopic(bank_.topicOf(question)).percent();
}

void Practice::scored(Round& round, const std::function<void()>& change)
{
    const Question question = round.question();
    const int before = scorePercent(question);
    const int overallBefore = overall().percent();
    const QSet<QString> rightBefore = kept_.right;

    change();

    const int after = scorePercent(question);
    const int overallAfter = overall().percent();
    if (after == before && overallAfter == overallBefore) {
        round.setMove(std::nullopt);
    } else {
        QString topic;
        if (kept_.choosing == Choosing::lessons) {
            topic = QStringLiteral("Lesson ") + bank_.lessonShown(question);
        } else {
            const QString id = bank_.topicOf(question);
            const Bank::Topic* found = bank_.topic(id);
            topic = found ? found->name : id;
        }
        round.setMove(ScoreMove{topic, before, after, overallBefore, overallAfter});
    }
    light(rightBefore);
    save();
}

void Practice::light(const QSet<QString>& before)
{
    const QSet<QString> changed = (before - kept_.right) | (kept_.right - before);
    if (changed.isEmpty())
        return;
    Flash flash{QUuid::createUuid(), {}, {}, {}, {}, before.size() < kept_.right.size()};
    for (const QString& id : changed) {
        const Question* question = bank_.question(id);
        if (!question)
            continue;
        const QString level = bank_.topicOf(*question);
        flash.topics.insert(level);
        if (const Bank::Topic* topic = bank_.topic(level))
            flash.groups.insert(topic->group);
        const QString key = question->lessonKey();
        flash.lessons.insert(key);
        if (const Bank::Lesson* lesson = bank_.lesson(key))
            flash.sections.insert(lesson->section);
    }
    setFlash(flash);
}

// --- Shares -----------------------------------------------------------------------------

namespace {

// The shares of a group's topics or a section's lessons added up, without gathering their
// questions into a new list.
template <typename Part>
Share sumOfShares(const Practice& practice, const QList<Part>& parts)
{
    Share total;
    for (const Part& part : parts) {
        const Share one = practice.share(part.questions);
        total = Share{total.right + one.right, total.count + one.count};
    }
    return total;
}

} // namespace

Share Practice::share(const QList<Question>& questions) const
{
    Share share{0, int(questions.size())};
    for (const Question& question : questions) {
        if (kept_.right.contains(question.id))
            ++share.right;
    }
    return share;
}

Share Practice::shareTopic(const QString& id) const
{
    const Bank::Topic* topic = bank_.topic(id);
    return topic ? share(topic->questions) : Share{};
}

Share Practice::shareGroup(const QString& id) const
{
    const Bank::Group* group = bank_.group(id);
    return group ? sumOfShares(*this, group->topics) : Share{};
}

Share Practice::shareLesson(const QString& key) const
{
    const Bank::Lesson* lesson = bank_.lesson(key);
    return lesson ? share(lesson->questions) : Share{};
}

Share Practice::shareSection(const QString& id) const
{
    const Bank::Section* section = bank_.section(id);
    return section ? sumOfShares(*this, section->lessons) : Share{};
}

Share Practice::overall() const
{
    return share(bank_.questions);
}

bool Practice::isRight(const QString& id) const
{
    return kept_.right.contains(id);
}
