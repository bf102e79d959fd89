/*
 * Keeps a row of IndexBar buttons, one for each lesson, with the last lesson first, and places
 * them by weight. showTrack() rebuilds the buttons only when the lesson ids or their order change,
 * then refreshes every bar's fraction, words, tooltip and weight. place() runs after each
 * showTrack and each resize. bars_ and weights_ share indices, both starting from the last lesson.
 */
#include "ui/tracks/index-bars.h"

#include "ui/tracks/index-bar.h"
#include "ui/tracks/track-shown.h"

#include <numeric>

IndexBars::IndexBars(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("indexBars"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

qreal IndexBars::barWidth(qreal weight, qreal strip, int count, qreal weights, qreal natural)
{
    // For five bars on a 400-point strip with weights 1.75 + 4 = 5.75, the 384 points left after
    // the gaps give a plain bar about 66.8 points and the last bar about 116.9. Only a negative
    // share, when the gaps alone exceed the strip, falls back to the natural width.
    const qreal share = weight * (strip - apart * (count - 1)) / weights;
    return share < 0 ? natural : share;
}

namespace {

QString tooltipOf(const Bank::Track::Lesson& lesson, int done)
{
    const QString counted = QString::number(done) + QStringLiteral(" of ") + QString::number(lesson.steps.size())
        + QStringLiteral(" done");
    if (lesson.kind == QStringLiteral("last"))
        return QStringLiteral("The last steps: ") + counted;
    return QStringLiteral("Lesson ") + lesson.number.value_or(QString()) + QStringLiteral(", ") + lesson.name
        + QStringLiteral(": ") + counted;
}

// The lessons' ids from the last lesson to the first, the order of the bars.
QStringList barOrder(const QList<Bank::Track::Lesson>& lessons)
{
    QStringList ids;
    // The lessons are walked from the end, which gives the bars' order from the leading end.
    for (auto lesson = lessons.crbegin(); lesson != lessons.crend(); ++lesson)
        ids.append(lesson->id);
    return ids;
}

} // namespace

void IndexBars::showTrack(const TrackShown& shown)
{
    const QList<Bank::Track::Lesson>& lessons = shown.track().lessons;
    const QStringList order = barOrder(lessons);
    QStringList now;
    for (const IndexBar* bar : std::as_const(bars_))
        now.append(bar->lesson());
    // If the ids and their order are unchanged, the existing buttons are kept, together with their
    // springs' current values.
    if (now != order) {
        qDeleteAll(bars_);
        bars_.clear();
        for (const QString& id : order) {
            auto* bar = new IndexBar(id, this);
            // The lambda captures the bar and reports its lesson id on each click.
            connect(bar, &IndexBar::clicked, this, [this, bar] { emit jumpRequested(bar->lesson()); });
            bar->show();
            bars_.append(bar);
        }
    }
    weights_.clear();
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        // The bar at index i shows the mirrored lesson, matching barOrder.
        const Bank::Track::Lesson& lesson = lessons[lessons.size() - 1 - i];
        const bool last = lesson.kind == QStringLiteral("last");
        const int done = shown.doneCount(lesson.steps);
        const int steps = int(lesson.steps.size());
        IndexBar* bar = bars_[i];
        bar->showLesson(steps > 0 ? double(done) / steps : 0,
                  last ? QStringLiteral("Last steps") : lesson.number.value_or(QString()), steps > 0 && done == steps);
        bar->setToolTip(tooltipOf(lesson, done));
        // Weights are rebuilt on every call, in the same order as the bars.
        weights_.append(last ? lastWeight : 1);
    }
    place();
}

void IndexBars::resizeEvent(QResizeEvent*)
{
    place();
}

void IndexBars::place()
{
    const qreal weights = std::accumulate(weights_.cbegin(), weights_.cend(), qreal(0));
    qreal x = 0;
    for (qsizetype i = 0; i < bars_.size(); ++i) {
        IndexBar* bar = bars_[i];
        const qreal w = barWidth(weights_[i], width(), int(bars_.size()), weights, bar->sizeHint().width());
        // Each left edge is rounded from the running x and each width is the difference of two
        // rounded edges, so the gaps stay even and rounding errors do not add up along the row.
        bar->setGeometry(qRound(x), 0, qRound(x + w) - qRound(x), bar->sizeHint().height());
        x += w + apart;
    }
}
