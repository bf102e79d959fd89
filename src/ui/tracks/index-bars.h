#pragma once

#include <QList>
#include <QWidget>

struct TrackShown;
class IndexBar;

// The index under the track's head: a bar for every lesson, the last lesson at the leading
// end and the first at the trailing end, sharing the width by weight (the last steps weigh
// 1.75, any other lesson 1). A click on a bar asks to jump to its lesson.
class IndexBars final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 30;
    static constexpr qreal apart = 4;
    static constexpr qreal lastWeight = 1.75;

    explicit IndexBars(QWidget* parent = nullptr);

    void showTrack(const TrackShown& shown);
    // Bars in order from the leading end.
    const QList<IndexBar*>& bars() const { return bars_; }
    // A bar's width: its weight's share of the strip after the gaps, or its own width when
    // the strip is too narrow for that.
    static qreal barWidth(qreal weight, qreal strip, int count, qreal weights, qreal natural);

signals:
    void jumpRequested(const QString& lesson);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QList<IndexBar*> bars_;
    QList<qreal> weights_;
};
