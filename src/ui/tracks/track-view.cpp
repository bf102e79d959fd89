#include "ui/tracks/track-view.h"

#include "base/verify.h"
#include "engine/practice.h"
#include "ui/follow-kept.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/tracks/track-head.h"
#include "ui/tracks/track-list.h"
#include "ui/tracks/track-shown.h"
#include "ui/work/track-link.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TrackView::TrackView(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), number_(practice.kept().track.value_or(0)), head_(new TrackHead(this)),
      list_(new TrackList(this)), note_(textLabel({}, Theme::noteFont(), Theme::ink3(), this))
{
    VERIFY(practice.track()); // made only while the learner is on a track
    setObjectName(QStringLiteral("trackView"));
    note_->setObjectName(QStringLiteral("trackNote"));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note_->setContentsMargins(22, 0, 20, 0);
    note_->setFixedHeight(noteHeight);
    note_->setText(QStringLiteral("Only the steps on the way to ") + QString::number(number_)
                   + QStringLiteral(". What is solved here counts everywhere, on the track or off it."));

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(head_);
    stack->addWidget(list_, 1);
    stack->addWidget(note_);

    connect(head_, &TrackHead::topClicked, this, [this] {
        if (const Bank::Track* track = practice_.track())
            practice_.open(track->question);
    });
    connect(head_, &TrackHead::jumpRequested, &practice_, &Practice::jump);
    connect(head_, &TrackHead::leaveClicked, &practice_, &Practice::leaveTrack);
    connect(head_, &TrackHead::nextClicked, this, [this] {
        const Bank::Track* track = practice_.track();
        const std::optional<QString> next = track ? practice_.nextUp(*track) : std::nullopt;
        if (!next)
            return;
        practice_.open(*next);
        practice_.showStep(*next);
    });
    connect(list_, &TrackList::pressed, this, &TrackView::press);

    followKept(this, practice_, &TrackView::redraw, &Kept::right);
    connect(&practice_, &Practice::roundChanged, this, &TrackView::redraw);
    connect(&practice_, &Practice::trackFoldedChanged, this, &TrackView::redraw);
    connect(&practice_, &Practice::bankChanged, this, &TrackView::redraw);
    connect(&practice_, &Practice::revealChanged, this, &TrackView::followReveal);
    redraw();
}

const QSet<QString>& TrackView::seen() const
{
    return list_->seen();
}

TrackShown TrackView::shown() const
{
    const Bank& bank = practice_.bank();
    const Bank::Track& track = *practice_.track();
    TrackShown shown;
    shown.bank = &bank;
    shown.lanes.track = track;
    shown.lanes.tracksByNumber = bank.tracksByNumber;
    shown.lanes.lit = practice_.litLessons(track);
    shown.lanes.right = practice_.kept().right;
    shown.lanes.folded = practice_.trackFolded();
    shown.lanes.nextUp = practice_.nextUp(track);
    if (const Round* round = practice_.round())
        shown.lanes.onScreen = round->question().id;
    const QStringList climb = track.climb();
    for (qsizetype i = climb.size() - 1; i >= 0; --i)
        shown.places.insert(climb[i], int(i + 1)); // a step twice on the climb takes its first place
    return shown;
}

// The sidebar replaces the view when the learner leaves the track or the bank loses it; until
// then there is nothing to draw.
void TrackView::redraw()
{
    const Bank::Track* track = practice_.track();
    if (!track || track->number != number_)
        return;
    const TrackShown now = shown();
    head_->showTrack(now);
    list_->showTrack(now);
}

void TrackView::press(const RowPress& press)
{
    switch (press.control) {
    case RowPress::Control::open: return practice_.open(press.id);
    case RowPress::Control::foldTrackLesson: return practice_.toggleFoldTrackLesson(press.id);
    case RowPress::Control::openLink:
        return openLink(press.id, [this](qint64 number) { practice_.goOnTrack(number, true); });
    default: break;
    }
    // A track's rows fold lessons, open steps and follow links only.
    Q_UNREACHABLE();
}

void TrackView::followReveal()
{
    if (const std::optional<Reveal>& reveal = practice_.reveal())
        bringIntoSight(*reveal, revealDelay);
}

void TrackView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(appeared_, true))
        return;
    if (const std::optional<Reveal>& reveal = practice_.reveal())
        for (const int delay : appearDelays)
            bringIntoSight(*reveal, delay);
}

std::optional<TrackView::Sight> TrackView::sightOf(const Reveal& reveal, const Bank::Track& track,
                                                   const QSet<QString>& seen, int delay)
{
    if (reveal.lesson)
        return Sight{QStringLiteral("lesson:") + *reveal.lesson, 0};
    if (!reveal.step)
        return std::nullopt;
    const QString& step = *reveal.step;
    if (delay <= revealDelay && seen.contains(step))
        return std::nullopt;
    if (const Bank::Track::Lesson* lesson = track.lesson(step)) {
        const qsizetype fromTop = lesson->steps.size() - 1 - lesson->steps.lastIndexOf(step);
        if (fromTop < headSteps)
            return Sight{QStringLiteral("lesson:") + lesson->id, 0};
    }
    return Sight{QStringLiteral("step:") + step, stepDown};
}

void TrackView::bringIntoSight(const Reveal& reveal, int delay)
{
    // Bound to the view: a request still asleep when the view goes does nothing.
    QTimer::singleShot(delay, this, [this, reveal, delay] {
        const Bank::Track* track = practice_.track();
        if (!track || track->number != number_)
            return;
        if (const std::optional<Sight> sight = sightOf(reveal, *track, seen(), delay))
            list_->glideTo(sight->identity, sight->down);
    });
}
