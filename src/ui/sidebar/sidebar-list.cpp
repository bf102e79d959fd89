/*
 * A scroll area that paints its rows itself. setBlocks takes the rows, aim gives their springs
 * their targets, and layOut records each row in placed_ with a clip and an opacity for sliding
 * bodies. Every step of motion_ lays the list out again and repaints it. Hit tests, painting,
 * tooltips and the accessible controls all walk placed_ from the first row in sight, which is
 * found by halving, and ask each row for its zones. A click acts only when the press and the
 * release land on the same zone. sightVersion_ moves on every layout and every scroll.
 */
#include "ui/sidebar/sidebar-list.h"

#include "ui/kit/glow.h"
#include "ui/kit/spring-set.h"
#include "ui/kit/spring.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/list-accessible.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

SidebarList::SidebarList(QWidget* parent) : SidebarList(Shape{}, parent)
{
}

SidebarList::SidebarList(const Shape& shape, QWidget* parent)
    : QAbstractScrollArea(parent), shape_(shape), motion_(new SpringSet(this)), glow_(new Glow(this)),
      glide_(new Spring(shape.glideResponse, 0, this))
{
    // The static local makes install run only once in the process, when the first list is built.
    static const bool accessible = (ListAccessible::install(), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("list"));
    setFrameShape(QFrame::NoFrame);
    // The scroll bars stay hidden, but the vertical bar still holds the range and the offset that
    // layOut, the glide and painting read.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking lets a move with no button held update the hover.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    // Any spring step can change row heights and folds, so the layout is rebuilt before each
    // repaint.
    connect(motion_, &SpringSet::moved, this, [this] {
        layOut();
        viewport()->update();
    });
    connect(glow_, &Glow::changed, viewport(), qOverload<>(&QWidget::update));
    // The glide drives the scroll offset, rounded to whole points.
    connect(glide_, &Spring::valueChanged, this, [this](double value) { verticalScrollBar()->setValue(qRound(value)); });
}

void SidebarList::setBlocks(QList<ListBlock> blocks)
{
    blocks_ = std::move(blocks);
    // A press held from before refers to rows that may be gone, so it is dropped. Hover is found
    // again only after layOut, because hits are indices into placed_.
    pressed_ = {};
    aim();
    layOut();
    followPointer();
    viewport()->update();
}

// The rows under the pointer may have changed: what it hovers is found again.
void SidebarList::followPointer()
{
    hovered_ = viewport()->underMouse() ? hitAt(viewport()->mapFromGlobal(QCursor::pos())) : Hit{};
}

// Every row says where its moving values go; a fold goes to 1 when open and 0 when folded.
void SidebarList::aim()
{
    for (const ListBlock& block : std::as_const(blocks_)) {
        if (!block.fold.isEmpty())
            motion_->aim(block.fold, block.folded ? 0 : 1, shape_.foldResponse);
        for (const QList<Row>* rows : {&block.head, &block.body})
            for (const Row& row : *rows)
                row->aim(*motion_);
    }
    motion_->prune();
}

void SidebarList::layOut()
{
    ++sightVersion_;
    placed_.clear();
    const qreal width = viewport()->width();
    qreal y = shape_.topInset;
    bool first = true;
    for (const ListBlock& block : std::as_const(blocks_)) {
        // Spacing goes only between blocks, never before the first one.
        if (!first)
            y += shape_.spacing;
        first = false;
        for (const Row& row : block.head) {
            const qreal height = row->height(width, *motion_);
            placed_.append({row, QRectF(0, y, width, height), QRectF(), 1});
            y += height;
        }
        // A block with no fold key is always fully open.
        const qreal open = block.fold.isEmpty() ? 1 : motion_->value(block.fold, 1);
        // Nothing of an empty or closed body is placed, so hit tests and painting never see it.
        if (block.body.isEmpty() || open <= 0)
            continue;
        QList<qreal> heights;
        qreal whole = 0;
        for (const Row& row : block.body)
            whole += heights.emplace_back(row->height(width, *motion_));
        // The rows slide down from under the head as the block opens, clipped to what is open.
        const QRectF clip(0, y, width, whole * open);
        // For example, a body 120 tall at open 0.25 gets a clip 30 tall starting at y, and its
        // first row starts at y − 90. Only the body's last 30 points show.
        qreal at = y - whole * (1 - open);
        for (qsizetype i = 0; i < block.body.size(); ++i) {
            placed_.append({block.body[i], QRectF(0, at, width, heights[i]), clip, open});
            at += heights[i];
        }
        // Only the open part adds to y, so the blocks below rise as a block folds.
        y += clip.height();
    }
    contentHeight_ = y + shape_.bottomInset;
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    // When the content is shorter than the viewport, the range is 0..0. With content 900 tall and
    // a viewport 600 tall, it is 0..300.
    bar->setRange(0, std::max(0, qCeil(contentHeight_) - viewport()->height()));
    laidOut();
    sightMoved();
}

// The part of a placed row that can show: its rectangle inside its clip. Going down the list
// these only ever move down, so a row in sight is found by halving.
static QRectF shownPart(const SidebarList::Placed& placed)
{
    // A null clip marks a head row, which always shows whole.
    if (placed.clip.isNull())
        return placed.rect;
    // A row lying above its clip collapses to zero height at the clip's top, and one below it
    // collapses at the clip's bottom.
    const qreal top = std::clamp(placed.rect.top(), placed.clip.top(), placed.clip.bottom());
    const qreal bottom = std::clamp(placed.rect.bottom(), placed.clip.top(), placed.clip.bottom());
    return QRectF(placed.rect.left(), top, placed.rect.width(), bottom - top);
}

int SidebarList::firstInSight(qreal top) const
{
    // The result is the first row whose shown part reaches below top; a row ending exactly at top
    // counts as out of sight.
    const auto first = std::partition_point(placed_.cbegin(), placed_.cend(),
                                            [top](const Placed& placed) { return shownPart(placed).bottom() <= top; });
    return int(first - placed_.cbegin());
}

bool SidebarList::scrollToTop(const QString& identity)
{
    const auto found = std::find_if(placed_.cbegin(), placed_.cend(),
                                    [&](const Placed& placed) { return placed.row->identity() == identity; });
    if (found == placed_.cend())
        return false;
    glide_->jumpTo(verticalScrollBar()->value());
    verticalScrollBar()->setValue(qFloor(found->rect.top()));
    return true;
}

bool SidebarList::glideTo(const QString& identity, qreal down)
{
    const auto found = std::find_if(placed_.cbegin(), placed_.cend(),
                                    [&](const Placed& placed) { return placed.row->identity() == identity; });
    if (found == placed_.cend())
        return false;
    // down picks the row's anchor: 0 puts the row's top at the view's top, 1 puts its bottom at
    // the view's bottom, and 0.5 centres it. With a row top of 500, a height of 40 and a view of
    // 600 at 0.5, the target is 500 + 20 − 300 = 220.
    const qreal target = found->rect.top() + found->rect.height() * down - viewport()->height() * down;
    const QScrollBar* bar = verticalScrollBar();
    // A new glide starts from where the view is now, even when an older one is under way.
    glide_->jumpTo(bar->value());
    // The target is clamped to the bar's range, so a row near either end glides only as far as the
    // list can scroll.
    glide_->moveTo(std::clamp<qreal>(qRound(target), bar->minimum(), bar->maximum()));
    return true;
}

qreal SidebarList::inSight(const Placed& placed) const
{
    // A zero-height row counts as unseen, which avoids dividing by zero.
    if (placed.rect.height() <= 0)
        return 0;
    const qreal top = verticalScrollBar()->value();
    const QRectF shown = shownPart(placed).intersected(QRectF(placed.rect.left(), top, placed.rect.width(), viewport()->height()));
    // The answer is the share of the row's full height that shows, clip included. A row half
    // hidden by a folding block reads at most 0.5.
    return shown.height() / placed.rect.height();
}

void SidebarList::glow(const QColor& color)
{
    glow_->start(color);
}

QPointF SidebarList::inList(QPointF point) const
{
    // Viewport points become list coordinates by adding the scroll offset.
    return point + QPointF(0, verticalScrollBar()->value());
}

SidebarList::Hit SidebarList::hitAt(QPointF point, bool disabledToo) const
{
    const QPointF at = inList(point);
    // The scan stops at the first row whose shown part starts below the point, since every row
    // after it does too.
    for (int i = firstInSight(at.y()); i < placed_.size(); ++i) {
        const QRectF shown = shownPart(placed_[i]);
        if (shown.top() > at.y())
            break;
        if (!shown.contains(at))
            continue;
        const QList<Zone> zones = placed_[i].row->zones(placed_[i].rect, *motion_);
        for (int z = 0; z < zones.size(); ++z)
            if ((zones[z].enabled || disabledToo) && zones[z].rect.intersected(shown).contains(at))
                return {i, z};
    }
    return {};
}

QList<SidebarList::Control> SidebarList::controls() const
{
    QList<Control> found;
    const qreal top = verticalScrollBar()->value();
    for (int i = firstInSight(top); i < placed_.size(); ++i) {
        const QRectF shown = shownPart(placed_[i]);
        if (shown.top() >= top + viewport()->height())
            break;
        if (shown.isEmpty())
            continue;
        const QList<Zone> zones = placed_[i].row->zones(placed_[i].rect, *motion_);
        for (int z = 0; z < zones.size(); ++z) {
            Zone zone = zones[z];
            // Each zone is cut to the shown part and moved into viewport coordinates. Zones that
            // end up wholly hidden are left out, and i and z keep the link back to the row.
            zone.rect = zone.rect.intersected(shown).translated(0, -top);
            if (!zone.rect.isEmpty())
                found.append({zone, i, z});
        }
    }
    return found;
}

void SidebarList::press(const Zone& zone)
{
    if (!zone.enabled)
        return;
    // A zone with a press emits it. A zone with only a flips key turns that list's own spring
    // towards 0 or 1, opposite its current target, so a second click during the motion reverses
    // it.
    if (zone.press)
        emit pressed(*zone.press);
    else if (!zone.flips.isEmpty())
        motion_->aim(zone.flips, motion_->target(zone.flips) > 0 ? 0 : 1, openResponse);
}

void SidebarList::setHovered(Hit hit)
{
    if (hit == hovered_)
        return;
    hovered_ = hit;
    viewport()->update();
}

void SidebarList::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(hitAt(event->position()));
}

void SidebarList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    pressed_ = hitAt(event->position());
    viewport()->update();
}

void SidebarList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    // The press is cleared before any check, so every release ends it and repaints.
    const Hit was = std::exchange(pressed_, Hit{});
    viewport()->update();
    // The click counts only if the release lands on the same row and zone as the press; letting go
    // elsewhere cancels it.
    if (was.row < 0 || hitAt(event->position()) != was)
        return;
    // The zone is fetched from the row again at release time, by the index held since the press.
    press(placed_[was.row].row->zones(placed_[was.row].rect, *motion_).at(was.zone));
}

bool SidebarList::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        setHovered({});
        break;
    case QEvent::ToolTip: {
        // A control that takes no clicks still says why in its tooltip.
        const auto* help = static_cast<QHelpEvent*>(event);
        const Hit hit = hitAt(help->pos(), true);
        const QString tip = hit.row < 0 ? QString() : placed_[hit.row].row->zones(placed_[hit.row].rect, *motion_).at(hit.zone).tooltip;
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        // Returning true marks the tooltip event as handled here.
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void SidebarList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new width can change row heights, so the list is laid out again.
    layOut();
}

void SidebarList::scrollContentsBy(int, int)
{
    // Scrolling changes what is in sight without a new layout. The version still moves, and hover
    // is found again because different rows now lie under a still pointer.
    ++sightVersion_;
    sightMoved();
    followPointer();
    viewport()->update();
}

void SidebarList::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Theme::side());
    const qreal top = verticalScrollBar()->value();
    const qreal bottom = top + viewport()->height();
    // Rows paint in list coordinates, and translating by the offset brings them into the viewport.
    painter.translate(0, -top);
    for (int i = firstInSight(top); i < placed_.size(); ++i) {
        const Placed& placed = placed_[i];
        const QRectF shown = shownPart(placed);
        if (shown.top() >= bottom)
            break;
        // Empty body rows are skipped, but a head row is painted even when it has no height.
        if (shown.isEmpty() && !placed.clip.isNull())
            continue;
        painter.save();
        if (!placed.clip.isNull())
            painter.setClipRect(placed.clip);
        // Body rows fade with their block's open fraction; head rows stay at full opacity.
        painter.setOpacity(placed.opacity);
        const RowLook look{placed.rect, hovered_.row == i ? hovered_.zone : -1, pressed_.row == i ? pressed_.zone : -1,
                           *motion_, *glow_};
        placed.row->paint(painter, look);
        painter.restore();
    }
    // paintOver still draws in list coordinates and is given the rectangle in sight.
    paintOver(painter, QRectF(0, top, viewport()->width(), viewport()->height()));
    // The fade is drawn in viewport coordinates, over every row.
    painter.resetTransform();
    paintFade(painter);
}

// Rows fade into the side colour at both ends: clear at the edge, opaque a little way in.
void SidebarList::paintFade(QPainter& painter) const
{
    const qreal height = viewport()->height();
    QColor clear = Theme::side();
    clear.setAlpha(0);
    QLinearGradient fade(0, 0, 0, height);
    // A fadeTop of zero leaves the top edge clear. With fadeTop 0.05 over 600 points, the side
    // colour covers the edge fully and thins to clear 30 points in.
    fade.setColorAt(0, shape_.fadeTop > 0 ? Theme::side() : clear);
    fade.setColorAt(shape_.fadeTop, clear);
    fade.setColorAt(1 - shape_.fadeBottom, clear);
    fade.setColorAt(1, shape_.fadeBottom > 0 ? Theme::side() : clear);
    painter.fillRect(viewport()->rect(), fade);
}
