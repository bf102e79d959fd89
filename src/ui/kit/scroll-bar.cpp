/*
 * Keeps a resting scroll bar's picture: while resting, paintEvent gathers the style's inputs into
 * a Look and draws the pixmap anew only when there is none or the Look changed, otherwise copying
 * it. Under the pointer or pressed, it drops the pixmap and paints as QScrollBar does.
 */
#include "ui/kit/scroll-bar.h"

#include <QPainter>
#include <QStyleOptionSlider>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
}

// No sub-control is hovered or pressed: the scroll bar looks as its option alone says.
bool ScrollBar::resting() const
{
    return !underMouse() && !isSliderDown() && mouseGrabber() != this;
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    if (!resting()) {
        picture_ = {};
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Every sub-control drawn and none active, so the kept picture never holds a hover or pressed
    // look.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const Look look{size(),
                    devicePixelRatioF(),
                    option.minimum,
                    option.maximum,
                    option.sliderPosition,
                    option.pageStep,
                    int(option.state),
                    option.palette.cacheKey(),
                    option.direction,
                    option.upsideDown};
    if (picture_.isNull() || look != look_) {
        look_ = look;
        // The pixmap is in device pixels, size × ratio, and carries the ratio so it draws at the
        // widget's size.
        picture_ = QPixmap(size() * look.ratio);
        picture_.setDevicePixelRatio(look.ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}
