#include "ui/sheet/question-list.h"

#include "ui/kit/paint.h"
#include "ui/sheet/question-details.h"

#include "ui/sheet/question-list-accessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// A widget Tab can stop on.
bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible() && !widget->focusProxy();
}

} // namespace

QuestionList::QuestionList(QWidget* parent)
    : QWidget(parent), rowHeight_(QuestionRow::height(fonts_)), headHeight_(SectionHead::height(fonts_))
{
    // Before the name is set: naming a widget tells assistive tools, which make and keep its
    // interface then, from whatever factories are installed by that time.
    QuestionListAccessible::installOnce();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Questions"));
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
    if (!index_.contains(current_))
        current_.clear();
    // The foot is painted; assistive tools read it here.
    setAccessibleDescription(waiting_.names.isEmpty() ? QString() : QStringLiteral("No questions yet: ") + waiting_.joined());
    syncDetails();
    relayout();
}

void QuestionList::setOpen(const QSet<QString>& open)
{
    if (open_ == open)
        return;
    const QSet<QString> before = std::exchange(open_, open);
    syncDetails();
    relayout();
    for (const QString& id : (before - open_) + (open_ - before))
        QuestionListAccessible::rowChanged(this, id);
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

QStringList QuestionList::order() const
{
    QStringList ids;
    ids.reserve(layout_.rows.size());
    for (const Placed& placed : layout_.rows)
        ids.append(row(placed).question.id);
    return ids;
}

void QuestionList::setCurrent(const QString& id)
{
    if (current_ == id || !index_.contains(id))
        return;
    updateRow(std::exchange(current_, id));
    updateRow(current_);
    emit sightAsked(rowRect(current_));
    if (hasFocus())
        QuestionListAccessible::rowFocused(this, current_);
}

void QuestionList::activate(const QString& id)
{
    if (index_.contains(id))
        emit toggled(id);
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
    // The window's Tab order agrees, so Tab comes in and goes out where the list's order says.
    QWidget* previous = this;
    for (QWidget* stop : tabStops().sliced(1))
        setTabOrder(std::exchange(previous, stop), stop);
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
        const QString& id = shown.question.id;
        shown.paint(painter, place, fonts_,
                    {.open = open_.contains(id), .hovered = hovered_ == id, .focused = keyed_ && hasFocus() && current_ == id});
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
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = rowAt(event->position());
    keyed_ = false;
    if (!pressed_.isEmpty())
        setCurrent(pressed_);
    update();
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

void QuestionList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveCurrent(-1); break;
    case Qt::Key_Down: moveCurrent(1); break;
    case Qt::Key_Home: moveCurrent(-int(layout_.rows.size())); break;
    case Qt::Key_End: moveCurrent(int(layout_.rows.size())); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: activate(current_); break;
    // As in an outline: Right opens the row, Left closes it.
    case Qt::Key_Right:
        if (!current_.isEmpty() && !isOpen(current_))
            activate(current_);
        break;
    case Qt::Key_Left:
        if (isOpen(current_))
            activate(current_);
        break;
    default:
        // Page Up and Down, and the rest, go on to the scroller around the list.
        QWidget::keyPressEvent(event);
        return;
    }
    if (!std::exchange(keyed_, true))
        updateRow(current_);
}

// From no current row, the first step lands on the first row or the last.
void QuestionList::moveCurrent(int by)
{
    if (layout_.rows.isEmpty())
        return;
    const QStringList ids = order();
    const qsizetype at = ids.indexOf(current_);
    const qsizetype to = at < 0 ? (by > 0 ? 0 : ids.size() - 1) : std::clamp<qsizetype>(at + by, 0, ids.size() - 1);
    setCurrent(ids.at(to));
}

void QuestionList::focusInEvent(QFocusEvent* event)
{
    if (current_.isEmpty() && !layout_.rows.isEmpty()) {
        // The first open row, or the first row.
        const QStringList ids = order();
        const auto open = std::find_if(ids.cbegin(), ids.cend(), [this](const QString& id) { return isOpen(id); });
        current_ = open != ids.cend() ? *open : ids.first();
    }
    if (focusFromKeyboard(*this, event->reason())) {
        keyed_ = true;
        emit sightAsked(rowRect(current_));
    }
    updateRow(current_);
    if (hasFocus())
        QuestionListAccessible::rowFocused(this, current_);
}

void QuestionList::focusOutEvent(QFocusEvent*)
{
    updateRow(current_);
}

// Tab walks the list itself, then the controls of its open rows in their order; past either end
// it goes on as the window's order has it.
bool QuestionList::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = tabStops();
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype to = at + (next ? 1 : -1);
    if (to < 0 || to >= stops.size())
        return QWidget::focusNextPrevChild(next);
    QWidget* stop = stops.at(to);
    // The row whose control it is becomes the current row, so Shift-Tab comes back to it.
    for (const auto& [details, place] : std::as_const(layout_.details))
        if (details->isAncestorOf(stop))
            setCurrent(details->question().id);
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    emit sightAsked(stop == this ? rowRect(current_) : QRect(stop->mapTo(this, QPoint()), stop->size()));
    return true;
}

// The list, then the controls of each open row from the top, each row's in reading order.
QList<QWidget*> QuestionList::tabStops() const
{
    QList<QWidget*> stops{const_cast<QuestionList*>(this)};
    for (const auto& [details, place] : std::as_const(layout_.details)) {
        QList<QWidget*> controls = details->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* widget) { return !takesTab(widget); });
        std::stable_sort(controls.begin(), controls.end(), [details](const QWidget* a, const QWidget* b) {
            const QPoint at = a->mapTo(details, QPoint()), bt = b->mapTo(details, QPoint());
            return std::pair(at.y(), at.x()) < std::pair(bt.y(), bt.x());
        });
        stops += controls;
    }
    return stops;
}
