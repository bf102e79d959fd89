#pragma once

#include "bank/bank.h"
#include "engine/showing.h"

#include <QSet>
#include <QWidget>
#include <optional>

class Practice;
class QLabel;
class TrackHead;
class TrackList;
struct RowPress;
struct TrackShown;

// What the sidebar shows below its top strip while the learner is on a track: the head with
// the Medium, then the lessons and steps with their lanes, then a note. The root of the
// track's views: every click here calls one operation of the engine. It follows the engine's
// requests to bring a step or a lesson into sight.
class TrackView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int revealDelay = 40;                // ms, after a new request
    static constexpr int appearDelays[] = {250, 900};     // ms, when the view first shows
    static constexpr qsizetype headSteps = 8; // a step among a lesson's highest this many shows the head
    static constexpr qreal stepDown = 0.3;   // a step brought into sight stands this far down the view
    static constexpr int noteHeight = 76;

    // Where bringing a request into sight scrolls to: the row with `identity`, `down` of the
    // way down the view.
    struct Sight
    {
        QString identity;
        qreal down = 0;
        friend bool operator==(const Sight&, const Sight&) = default;
    };

    TrackView(Practice& practice, QWidget* parent = nullptr);

    // The number of the track shown; the view shows that one track all its life.
    qint64 number() const { return number_; }
    TrackHead* head() const { return head_; }
    TrackList* list() const { return list_; }
    const QSet<QString>& seen() const;

    // Brings the step or lesson a request names into sight after `delay` milliseconds.
    void bringIntoSight(const Reveal& reveal, int delay);
    // Where a request scrolls, if anywhere: a lesson's head at the top; a step among the
    // eight highest of its lesson by showing that lesson's head, a lower one near the upper
    // third of the view. A step already seen does not move the view, unless the request comes
    // with a delay above the usual one.
    static std::optional<Sight> sightOf(const Reveal& reveal, const Bank::Track& track, const QSet<QString>& seen,
                                        int delay);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TrackShown shown() const;
    void redraw();
    void press(const RowPress& press);
    void followReveal();

    Practice& practice_;
    qint64 number_;
    TrackHead* head_;
    TrackList* list_;
    QLabel* note_;
    bool appeared_ = false;
};
