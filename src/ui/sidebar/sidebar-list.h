#pragma once

#include "ui/sidebar/list-row.h"

#include <QAbstractScrollArea>

class Glow;
class Spring;
class SpringSet;

// The sidebar's scrolling list: one widget that lays out blocks of rows, paints the rows in
// sight and tells which control a click hits. Rows fade out at the ends of the view, it has
// no scroll bars, and it scrolls to a row by the row's identity.
class SidebarList : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr double openResponse = 0.25;
    static constexpr int topInset = 10; // the sidebar's own list

    // The room around and between the blocks, how far in from each end the rows fade (as
    // parts of the view's height; 0 for no fade there), how fast a block folds and how fast
    // the view glides to a row.
    struct Shape
    {
        qreal topInset = SidebarList::topInset;
        qreal bottomInset = 26;
        qreal spacing = 12;
        qreal fadeTop = 0.015;
        qreal fadeBottom = 0.04;
        double foldResponse = 0.32;
        double glideResponse = 0.35;
    };

    // A row where the layout put it: its rectangle in the list, the part of the list it may
    // paint in (a folding block clips the rows under its head), and its opacity.
    struct Placed
    {
        Row row;
        QRectF rect;
        QRectF clip;
        qreal opacity = 1;
    };

    // A control of a row in sight, in the viewport's coordinates.
    struct Control
    {
        Zone zone;
        int row = -1; // index into placed()
        int index = -1; // index into the row's zones
    };

    explicit SidebarList(QWidget* parent = nullptr);
    SidebarList(const Shape& shape, QWidget* parent);

    const Shape& shape() const { return shape_; }

    void setBlocks(QList<ListBlock> blocks);
    const QList<ListBlock>& blocks() const { return blocks_; }
    const QList<Placed>& placed() const { return placed_; }
    qreal contentHeight() const { return contentHeight_; }

    // Scrolls so that the row with `identity` is at the top of the view, as far as the list
    // reaches; false when no row has it.
    bool scrollToTop(const QString& identity);
    // Scrolls so that the point `down` of the way down the row with `identity` meets the point
    // as far down the view (0 puts the row at the top), gliding there on a spring; false when
    // no row has it.
    bool glideTo(const QString& identity, qreal down);
    // How much of a placed row the view shows now, from 0 to 1.
    qreal inSight(const Placed& placed) const;
    // Lights the rows that show themselves lit, in `color`, fading after a pause.
    void glow(const QColor& color);
    // The controls of the rows in sight, in order.
    QList<Control> controls() const;
    // Goes up by one whenever the rows in sight may have moved: a new layout or a scroll.
    quint64 sightVersion() const { return sightVersion_; }
    // Acts as a click on the control: its press is reported, or the flag it holds flips.
    void press(const Zone& zone);

signals:
    void pressed(const RowPress& press);

protected:
    // Called after every layout, when the placed rows are new.
    virtual void laidOut() {}
    // Called when the rows in sight may have moved: a new layout or a scroll.
    virtual void sightMoved() {}
    // Paints over the rows and under the fade, in the list's coordinates; `sight` is the
    // part of the list in view.
    virtual void paintOver(QPainter&, const QRectF& /*sight*/) const {}

    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Hit
    {
        int row = -1;
        int zone = -1;
        bool operator==(const Hit&) const = default;
    };

    void layOut();
    void aim();
    // The control under a point; a control that takes no clicks only when `disabledToo`.
    Hit hitAt(QPointF point, bool disabledToo = false) const;
    void setHovered(Hit hit);
    void followPointer();
    QPointF inList(QPointF point) const;
    int firstInSight(qreal top) const;
    void paintFade(QPainter& painter) const;

    Shape shape_;
    QList<ListBlock> blocks_;
    QList<Placed> placed_;
    qreal contentHeight_ = 0;
    quint64 sightVersion_ = 0;
    SpringSet* motion_;
    Glow* glow_;
    Spring* glide_;
    Hit hovered_;
    Hit pressed_;
};
