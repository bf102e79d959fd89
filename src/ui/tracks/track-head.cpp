/*
 * Builds the head of a track's view from child widgets in a vertical layout, and paints around
 * them what the layout only reserves room for: the caption and count at the top, the lane's stem
 * with the Medium's key mark, and the rule above the next line. showTrack() fills every part from
 * one TrackShown, choosing Done, Ready or Next for the next line, then repaints. Clicks on the
 * title, the bars, the leave button and the next line are passed on as the head's own signals.
 */
#include "ui/tracks/track-head.h"

#include "ui/kit/framed-button-style.h"
#include "ui/kit/key-mark.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/tracks/index-bars.h"
#include "ui/tracks/next-line.h"
#include "ui/tracks/track-shown.h"
#include "ui/tracks/track-title.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int titleAbove = 9;
constexpr int barsAbove = 12;
constexpr int onTrackAbove = 12;
constexpr int nextAbove = 9;  // above the rule over the next line
constexpr int nextInside = 10; // between that rule and the line
constexpr int nextBelow = 11;
constexpr int between = 12;

const QFont& countFont()
{
    static const QFont font = Theme::noteFont();
    return font;
}

} // namespace

TrackHead::TrackHead(QWidget* parent)
    : QWidget(parent), title_(new TrackTitle(this)), indexBars_(new IndexBars(this)),
      leave_(new FramedButtonStyle(QStringLiteral("← Leave the track"), Theme::ink2(), this)), nextLine_(new NextLine(this))
{
    setObjectName(QStringLiteral("trackHead"));
    leave_->setObjectName(QStringLiteral("leaveTrack"));
    leave_->setToolTip(QStringLiteral("Back to every problem. Nothing solved is lost."));

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(leading, top, trailing, 0);
    stack->setSpacing(0);
    stack->addSpacing(captionHeight()); // the caption and the count, painted
    stack->addSpacing(titleAbove);
    stack->addWidget(title_);
    stack->addSpacing(barsAbove);
    stack->addWidget(indexBars_);
    stack->addSpacing(onTrackAbove);
    auto* onTrack = new QHBoxLayout;
    onTrack->setSpacing(between);
    onTrack->addWidget(textLabel(QStringLiteral("On this track"),
                                 Theme::tracked(Theme::font(QStringLiteral("SpectralSC-Medium"), 12), 2.04), Theme::accentHi()),
                       0, Qt::AlignVCenter);
    onTrack->addStretch(1);
    onTrack->addWidget(leave_, 0, Qt::AlignVCenter);
    stack->addLayout(onTrack);
    // The rule's one point and the room on either side of it are only reserved here; paintEvent()
    // draws the rule.
    stack->addSpacing(nextAbove + 1 + nextInside);
    stack->addWidget(nextLine_);
    stack->addSpacing(nextBelow);

    connect(title_, &TrackTitle::clicked, this, &TrackHead::topClicked);
    connect(indexBars_, &IndexBars::jumpRequested, this, &TrackHead::jumpRequested);
    connect(leave_, &FramedButtonStyle::clicked, this, &TrackHead::leaveClicked);
    connect(nextLine_, &NextLine::clicked, this, &TrackHead::nextClicked);
}

int TrackHead::captionHeight() const
{
    const QFontMetricsF caps(SmallCaps::captionFont()), count(countFont());
    // The caption and the count share a baseline, so the strip is the larger ascent plus the
    // larger descent, rounded up to whole pixels.
    return qCeil(qMax(caps.ascent(), count.ascent()) + qMax(caps.descent(), count.descent()));
}

void TrackHead::showTrack(const TrackShown& shown)
{
    const Bank::Track& track = shown.track();
    const QStringList climb = track.climb();
    caption_ = QStringLiteral("LeetCode ") + QString::number(track.number) + QStringLiteral(" · Medium");
    // For example, 3 of 7 climb steps done reads "3 of 7 done".
    count_ = QString::number(shown.doneCount(climb)) + QStringLiteral(" of ") + QString::number(climb.size())
        + QStringLiteral(" done");
    topDone_ = shown.done(track.question);
    // Any lit lane makes the stem thicker and accent-coloured.
    lit_ = !shown.lanes.lit.isEmpty();

    title_->showTitle(track.title, shown.lanes.onScreen == track.question);
    title_->setToolTip(QStringLiteral("LeetCode ") + QString::number(track.number) + QStringLiteral(", ") + track.title
                       + QStringLiteral(": the top of the track"));
    indexBars_->showTrack(shown);
    // No next step means everything is done. A next step that is the Medium's own question reads
    // "Ready" with the Medium's title, and any other reads "Next" with that step's title.
    if (!shown.lanes.nextUp) {
        nextLine_->showDone(track.number);
    } else if (*shown.lanes.nextUp == track.question) {
        nextLine_->showNext(QStringLiteral("Ready"), track.title);
    } else {
        const Question* next = shown.bank->question(*shown.lanes.nextUp);
        // A question the bank doesn't return shows "Next" with empty words.
        nextLine_->showNext(QStringLiteral("Next"), next ? next->title : QString());
    }
    update();
}

QPointF TrackHead::keyCentre() const
{
    // The key mark keeps a fixed offset from the title's top-left, so it follows the title
    // wherever the layout puts it.
    return QPointF(title_->geometry().topLeft()) + keyOffset + QPointF(keySide / 2, keySide / 2);
}

void TrackHead::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The stem: the lane from under the Medium's diamond down into the lessons.
    const qreal stem = lit_ ? 2 : 1;
    // The stem runs from stemTop to the head's bottom, centred on the x of lane.
    painter.fillRect(QRectF(lane - stem / 2, stemTop, stem, height() - stemTop), lit_ ? Theme::accent() : Theme::ruleStrong());
    const QPointF key = keyCentre();
    paintKeyMark(painter, QRectF(key.x() - keySide / 2, key.y() - keySide / 2, keySide, keySide),
                 {.filled = topDone_, .ground = Theme::side()});

    // The caption and, at the far end, the count, on one baseline.
    const QFontMetricsF caps(SmallCaps::captionFont()), count(countFont());
    const qreal baseline = top + qMax(caps.ascent(), count.ascent());
    painter.setFont(SmallCaps::captionFont());
    painter.setPen(Theme::ink3());
    painter.drawText(QPointF(leading, baseline), caption_);
    painter.setFont(countFont());
    // The count is right-aligned `trailing` in from the edge.
    painter.drawText(QPointF(width() - trailing - count.horizontalAdvance(count_), baseline), count_);

    // The rule over the next line.
    const qreal rule = nextLine_->geometry().top() - nextInside - 1;
    painter.fillRect(QRectF(leading, rule, width() - leading - trailing, 1), Theme::rule());
}
