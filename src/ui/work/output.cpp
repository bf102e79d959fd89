/*
 * Shows a round's last run. The caption's note is the grade's summary once a run has ended, and
 * the body is either a placeholder text or console lines. The static functions note and body
 * derive both from a Round, and redraw applies them. setRound follows the round's phase and grade
 * changes so that redraw runs after each one. With no round, the idle placeholder shows and the
 * caption has no note.
 */
#include "ui/work/output.h"

#include "engine/round.h"
#include "grader/grade.h"
#include "ui/follow-round.h"
#include "ui/kit/caption.h"
#include "ui/kit/console.h"
#include "ui/kit/hollow.h"

#include <QVBoxLayout>

namespace {

// Strips every leading and trailing full stop: "Passed 3 of 3." becomes "Passed 3 of 3", and "..."
// becomes empty.
QString withoutFullStops(QString text)
{
    while (text.startsWith(u'.'))
        text.remove(0, 1);
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

bool ended(Phase phase)
{
    return phase == Phase::passed || phase == Phase::failed;
}

Output::Output(QWidget* parent)
    : QWidget(parent), caption_(new Caption("Output", std::nullopt, this)), hollow_(new Hollow("", this)),
      console_(new Console({}, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    column->addWidget(caption_);
    column->addWidget(hollow_);
    column->addWidget(console_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    redraw();
}

std::optional<QString> Output::note(const Round& round)
{
    // There is no note while idle or running, or when an ended run has no grade.
    if (!ended(round.phase()) || !round.grade())
        return std::nullopt;
    return withoutFullStops(round.grade()->summary);
}

Output::Body Output::body(const Round& round)
{
    const std::optional<Grade>& grade = round.grade();
    switch (round.phase()) {
    case Phase::idle: return {"Submit, and the checks run on your code.", {}};
    case Phase::running: return {"Compiling and running…", {}};
    case Phase::passed:
        // A pass with details shows them as console lines. Without details it shows the summary as
        // the single line, or one empty line if there is no grade.
        if (grade && !grade->details.isEmpty())
            return {std::nullopt, grade->details};
        return {std::nullopt, {grade ? grade->summary : QString()}};
    // A failed run with no grade shows no lines at all.
    case Phase::failed: return {std::nullopt, grade ? printedLines(grade->details) : QStringList()};
    }
    Q_UNREACHABLE();
}

void Output::setRound(const Round* round)
{
    followRound(this, round_, round, &Output::redraw, &Round::phaseChanged, &Round::gradeChanged);
    redraw();
}

void Output::redraw()
{
    const Body shown = round_ ? body(*round_) : Body{"Submit, and the checks run on your code.", {}};
    caption_->setNote(round_ ? note(*round_) : std::nullopt);
    // Exactly one of the two shows: the placeholder when the body has hollow text, otherwise the
    // console.
    hollow_->setVisible(shown.hollow.has_value());
    console_->setVisible(!shown.hollow);
    if (shown.hollow)
        hollow_->setText(*shown.hollow);
    else
        console_->setLines(shown.lines);
}
