/*
 * Draws one line of tracked small capitals at its font's baseline. capsFont tracks by size ×
 * spacing, so a caption at 11 and 0.22 is tracked by 2.42. sizeHint measures the text's width and
 * the font's height once into measured_; setText and a font change clear it, while setColor only
 * repaints.
 */
#include "ui/kit/small-caps.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

SmallCaps::SmallCaps(const QString& text, qreal size, Theme::Caps weight, qreal spacing,
                     const QColor& color, QWidget* parent)
    : QWidget(parent), text_(text), size_(size), weight_(weight), spacing_(spacing), color_(color)
{
    setFont(capsFont(size, weight, spacing));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

constexpr qreal captionSize = 11;
constexpr qreal captionSpacing = 0.22;

} // namespace

SmallCaps* SmallCaps::caption(const QString& text, const QColor& color, QWidget* parent)
{
    return new SmallCaps(text, captionSize, Theme::Caps::medium, captionSpacing, color, parent);
}

QFont SmallCaps::captionFont()
{
    return capsFont(captionSize, Theme::Caps::medium, captionSpacing);
}

QFont SmallCaps::capsFont(qreal size, Theme::Caps weight, qreal spacing)
{
    return Theme::tracked(Theme::font(weight, size), size * spacing);
}

void SmallCaps::setText(const QString& text)
{
    // An equal text returns early, keeping the measured size and sparing the layout a new pass.
    if (text == text_)
        return;
    text_ = text;
    measured_.reset();
    updateGeometry();
    update();
}

void SmallCaps::setColor(const QColor& color)
{
    color_ = color;
    update();
}

int SmallCaps::baseline() const
{
    // Rounded up, like the height in sizeHint, so the baseline sits on a whole point no lower than
    // the measured box's bottom.
    return qCeil(QFontMetricsF(font()).ascent());
}

QSize SmallCaps::sizeHint() const
{
    if (!measured_) {
        const QFontMetricsF metrics(font());
        measured_ = QSize(qCeil(metrics.horizontalAdvance(text_)), qCeil(metrics.height()));
    }
    return *measured_;
}

void SmallCaps::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measured_.reset();
    QWidget::changeEvent(event);
}

void SmallCaps::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    painter.drawText(QPointF(0, baseline()), text_);
}
