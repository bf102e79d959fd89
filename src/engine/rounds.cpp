// The trail of rounds: opening a question, Back and Next, and the width of the views column.
#include "practice.h"

#include "base/verify.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

constexpr int trailLimit = 60;

// Characters as the learner sees them: one per grapheme, whatever its encoding.
int shownLength(const QString& line)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

void Practice::begin(const std::optional<QString>& id, bool resume)
{
    const Question* question = id ? bank_.question(*id) : nullptr;
    if (!question) {
        leave();
        setRound(nullptr);
        keep(&Kept::current, std::optional<QString>());
        save();
        return;
    }
    if (!resume) {
        Kept counted = kept_;
        counted.tick += 1;
        counted.seen[question->id] += 1;
        counted.last[question->id] = counted.tick;
        setKept(counted);
    }
    Trail trail = trail_.mid(0, at_ + 1);
    trail.append(std::make_shared<Round>(*question));
    if (trail.size() > trailLimit)
        trail.removeFirst();
    setTrail(trail);
    show(int(trail_.size()) - 1);
}

void Practice::show(int i)
{
    VERIFY(i >= 0 && i < trail_.size());
    leave();
    setAt(i);
    setRound(trail_.at(i));
    keep(&Kept::current, std::optional<QString>(round_->question().id));
    save();
}

void Practice::clearTrail()
{
    leave();
    setRound(nullptr);
    setTrail({});
    setAt(-1);
}

void Practice::leave()
{
    if (!round_ || round_->phase() != Phase::running)
        return;
    // The grading task still ends, but its grade no longer matches the run and is dropped.
    round_->setPhase(round_->restingPhase());
    round_->setRun(std::nullopt);
}

std::optional<int> Practice::near(int step) const
{
    for (int i = at_ + step; i >= 0 && i < trail_.size(); i += step) {
        if (isAsked(trail_.at(i)->question()))
            return i;
    }
    return std::nullopt;
}

void Practice::back()
{
    if (const std::optional<int> i = near(-1))
        show(*i);
}

bool Practice::canGoBack() const
{
    return near(-1).has_value();
}

void Practice::next()
{
    if (!round_ && at_ >= 0 && at_ < trail_.size() && isAsked(trail_.at(at_)->question())) {
        show(at_);
        return;
    }
    if (const std::optional<int> i = near(+1)) {
        show(*i);
    } else {
        const std::optional<QString> avoiding = round_ ? std::optional<QString>(round_->question().id) : std::nullopt;
        begin(pickNext(avoiding), false);
    }
    if (track() && round_)
        showStep(round_->question().id);
}

void Practice::open(const QString& id)
{
    setSheet(std::nullopt);
    if (round_ && round_->question().id == id)
        return;
    begin(id, false);
}

void Practice::startOver()
{
    if (!round_ || round_->phase() == Phase::running)
        return;
    round_->setCode(round_->question().starter);
    round_->setPhase(Phase::idle);
    round_->setRestingPhase(Phase::idle);
}

void Practice::edit(const QString& code)
{
    if (round_)
        round_->setCode(code);
}

void Practice::escape()
{
    if (round_ && round_->showsAnswer())
        look(false);
}

// --- Width of the views column ----------------------------------------------------------

double Practice::room(const Grade& grade)
{
    const QStringList lines = printedLines(grade.details);
    if (lines.isEmpty())
        return 100;
    int longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, shownLength(line));
    return std::ceil(std::min(longest, 110) * 7.25) + 100;
}

double Practice::paneWidth(double total) const
{
    double base = kept_.paneWidth ? *kept_.paneWidth : std::clamp(total * 0.34, 330.0, 480.0);
    if (round_ && round_->wide()) {
        const double fit = std::min(total - std::max(total * 0.4, 420.0), *round_->wide());
        if (base <= fit)
            base = fit;
    }
    return std::min(std::max(total - 320, 300.0), std::max(base, 300.0));
}

void Practice::setPaneWidth(std::optional<double> width, double total)
{
    if (round_)
        round_->setWide(std::nullopt);
    if (!width) {
        keep(&Kept::paneWidth, std::optional<double>());
        return;
    }
    const double limited = std::min(std::max(*width, 300.0), std::max(total - 320, 300.0));
    keep(&Kept::paneWidth, std::optional<double>(std::round(limited)));
}

void Practice::dragEnded()
{
    save();
}
