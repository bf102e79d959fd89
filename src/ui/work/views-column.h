#pragma once

#include "ui/work/track-line.h"

#include <QPointer>
#include <QWidget>

class Bank;
class Brief;
class Output;
class QScrollArea;
class Round;
class Spring;

// The right-hand column of the work area: the brief of the round's question over the output of
// its last run, in one vertical scroller.
class ViewsColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ViewsColumn(QWidget* parent = nullptr);

    // Shows the round's question as the bank has it, and its last run.
    void setRound(const Round* round, const Bank& bank);
    // What the brief's track line says about the round's question.
    void setTrackLine(const std::optional<TrackLine::Says>& says);

    QScrollArea* scroller() const { return scroller_; }
    bool scrolling() const;

signals:
    // The track line or a link in the description asked for the track of this LeetCode
    // number, `keeping` the question on screen when it is on that track.
    void trackRequested(qint64 number, bool keeping);
    // The track line asked to bring this step into sight.
    void stepRequested(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void phaseChanged();

    QPointer<const Round> round_;
    QScrollArea* scroller_;
    Brief* brief_;
    TrackLine* trackLine_;
    Output* output_;
    Spring* scroll_;
};
