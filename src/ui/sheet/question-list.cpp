#include "ui/sheet/question-list.h"

#include "ui/sheet/question-details.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

QuestionList::QuestionList(QWidget* parent)
    : QWidget(parent), rowHeight_(QuestionRow::height(fonts_)), headHeight_(SectionHead::height(fonts_))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);
}

void QuestionList::setBlocks(const QList<Block>& blocks, const WaitingNames& waiting)
{
    if (blocks_ == blocks && waiting_ == waiting)
        return;
    blocks_ = blocks;
    waiting_ = waiting;
    index_.clear();
    for (int b = 0; b < blocks_.size(); ++b)
        for (int r = 0; r < blocks_.at(b).rows.size(); ++r)
            index_.insert(blocks_.at(b).rows.at(r).question.id, {b, r}); // the first row of an id wins
    if (!index_.contains(hovered_))
        hovered_.clear();
    syncDetails();
    relayout();
}

void QuestionList::setOpen(const QSet<QString>& open)
{
    if (open_ == open)
        return;
    open_ = open;
    syncDetails();
    relayout();
}

void QuestionList::setShown(const QSet<QString>& shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    syncDetails();
}

QRect QuestionList::rowRect(const QString& id) const
{
    const auto found = index_.constFind(id);
    if (found == index_.cend())
        return {};
    for (const Placed& placed : layout_.rows)
        if (placed.block == found->first && placed.row == found->second)
            return rect(placed).toAlignedRect();
    return {};
}

int QuestionList::heightForWidth(int width) const
{
    if (width == laidOutWidth_)
        return qCeil(layout_.height);
    return qCeil(layOut(width).height);
}

// At the width the list has: another width would lay out every open description again.
QSize QuestionList::sizeHint() const
{
    return QSize(width(), heightForWidth(width()));
}

QuestionList::Layout QuestionList::layOut(int width) const
{
    Layout layout;
    qreal y = 0;
    for (int b = 0; b < blocks_.size(); ++b) {
        const Block& block = blocks_.at(b);
        if (b > 0)
            y += blockGap;
        if (block.head) {
            layout.heads.append({&*block.head, y});
            y += headHeight_ + headGap;
        }
        for (int r = 0; r < block.rows.size(); ++r) {
            layout.rows.append({b, r, y});
            y += rowHeight_;
            if (QuestionDetails* details = details_.value(block.rows.at(r).question.id)) {
                const int height = details->heightForWidth(width);
                layout.details.append({details, QRect(0, qRound(y), width, height)});
                y += height;
            }
        }
    }
    if (!waiting_.names.isEmpty()) {
        if (!blocks_.isEmpty())
            y += blockGap;
        layout.waitingTop = y;
        y += waiting_.height(width, fonts_);
    }
    layout.height = y + bottomInset;
    return layout;
}

// Puts everything where it goes at the present width, and asks for a new height when the
// content's changed.
void QuestionList::relayout()
{
    const int before = qCeil(layout_.height);
    layout_ = layOut(width());
    laidOutWidth_ = width();
    // New details are shown only once placed: shown sooner, they would lay out their
    // description at a width they never have.
    for (const auto& [details, place] : std::as_const(layout_.details)) {
        details->setGeometry(place);
        details->show();
    }
    if (qCeil(layout_.height) != before)
        updateGeometry();
    update();
}

// Details exist for the open rows alone; each follows its row's question and standing.
void QuestionList::syncDetails()
{
    for (auto it = details_.begin(); it != details_.end();) {
        const QuestionRow* shown = open_.contains(it.key()) ? row(it.key()) : nullptr;
        if (!shown || shown->question != it.value()->question()) {
            delete it.value();
            it = details_.erase(it);
            continue;
        }
        it.value()->setInScore(shown->inScore);
        it.value()->setShown(shown_.contains(it.key()));
        ++it;
    }
    for (const QString& id : std::as_const(open_)) {
        const QuestionRow* open = row(id);
        if (!open || details_.contains(id))
            continue;
        auto* details = new QuestionDetails(open->question, open->inScore, shown_.contains(id), this);
        connect(details, &QuestionDetails::answerToggled, this, [this, id](bool show) { emit answerAsked(id, show); });
        connect(details, &QuestionDetails::openAsked, this, [this, id] { emit openAsked(id); });
        details_.insert(id, details);
    }
}

const QuestionRow* QuestionList::row(const QString& id) const
{
    const auto found = index_.constFind(id);
    return found == index_.cend() ? nullptr : &blocks_.at(found->first).rows.at(found->second);
}

QRectF QuestionList::rect(const Placed& placed) const
{
    return QRectF(0, placed.top, width(), rowHeight_);
}

QString QuestionList::rowAt(QPointF point) const
{
    // Rows are in order from the top: the last one that starts above the point may hold it.
    const auto after = std::upper_bound(layout_.rows.cbegin(), layout_.rows.cend(), point.y(),
                                        [](qreal y, const Placed& placed) { return y < placed.top; });
    if (after == layout_.rows.cbegin())
        return {};
    const Placed& placed = *std::prev(after);
    return rect(placed).contains(point) ? row(placed).question.id : QString();
}

bool QuestionList::event(QEvent* event)
{
    // An open row's details changed their size (an answer shown or hidden): the rows below move.
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(event);
}

void QuestionList::resizeEvent(QResizeEvent*)
{
    if (width() != laidOutWidth_)
        relayout();
}

void QuestionList::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sight = event->rect();
    for (const auto& [head, top] : std::as_const(layout_.heads)) {
        const QRectF place(0, top, width(), headHeight_);
        if (place.intersects(sight))
            head->paint(painter, place, fonts_);
    }
    for (const Placed& placed : std::as_const(layout_.rows)) {
        const QRectF place = rect(placed);
        if (place.bottom() < sight.top())
            continue;
        if (place.top() > sight.bottom())
            break;
        const QuestionRow& shown = row(placed);
        shown.paint(painter, place, fonts_, open_.contains(shown.question.id), hovered_ == shown.question.id);
    }
    if (layout_.waitingTop >= 0)
        waiting_.paint(painter, QRectF(0, layout_.waitingTop, width(), height() - layout_.waitingTop), fonts_);
}

void QuestionList::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(rowAt(event->position()));
}

void QuestionList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = rowAt(event->position());
}

// A click is a press and a release on the same row.
void QuestionList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QString released = rowAt(event->position());
    const QString pressed = std::exchange(pressed_, QString());
    if (!released.isEmpty() && released == pressed)
        emit toggled(released);
}

void QuestionList::leaveEvent(QEvent*)
{
    setHovered({});
}

void QuestionList::setHovered(const QString& id)
{
    if (hovered_ == id)
        return;
    updateRow(std::exchange(hovered_, id));
    updateRow(hovered_);
}

void QuestionList::updateRow(const QString& id)
{
    if (!id.isEmpty())
        update(rowRect(id));
}
