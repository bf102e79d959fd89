#include "ui/kit/styled-button.h"

#include "ui/kit/paint.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// How far a piece reaches above and below the baseline, and how wide it is.
struct Extent {
    qreal ascent = 0, descent = 0, width = 0;
};

Extent extentOf(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    return {metrics.ascent(), metrics.descent(), metrics.horizontalAdvance(text)};
}

// A piece's font with its letter spacing set, even when that is none: left unset, painting
// would take the button's tracking for it, and the piece would outgrow its measure.
QFont ownFont(const StyledButton::Beside& beside)
{
    QFont font = beside.font;
    font.setLetterSpacing(font.letterSpacingType(), font.letterSpacing());
    return font;
}

// A drawn symbol is centred on the middle of the label's capitals, as a symbol font's would be.
qreal symbolMiddle(const QFont& label)
{
    return QFontMetricsF(label).capHeight() / 2;
}

Extent extentOf(const StyledButton::Beside& beside, const QFont& label)
{
    if (beside.drawn.isEmpty())
        return extentOf(beside.text, ownFont(beside));
    const QRectF box = beside.drawn.boundingRect();
    const qreal middle = symbolMiddle(label);
    return {middle + box.height() / 2, qMax<qreal>(0, box.height() / 2 - middle), box.width()};
}

} // namespace

StyledButton::StyledButton(QWidget* parent) : QAbstractButton(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
}

void StyledButton::enterEvent(QEnterEvent* event)
{
    hovering_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StyledButton::focusInEvent(QFocusEvent* event)
{
    keyFocus_ = focusFromKeyboard(*this, event->reason());
    update();
    QAbstractButton::focusInEvent(event);
}

void StyledButton::focusOutEvent(QFocusEvent* event)
{
    keyFocus_ = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

void StyledButton::leaveEvent(QEvent* event)
{
    hovering_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void StyledButton::setLead(std::optional<Beside> lead)
{
    setBeside(lead_, std::move(lead));
}

void StyledButton::setTrail(std::optional<Beside> trail)
{
    setBeside(trail_, std::move(trail));
}

void StyledButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measures_.reset();
    QAbstractButton::changeEvent(event);
}

void StyledButton::setBeside(std::optional<Beside>& slot, std::optional<Beside> beside)
{
    slot = std::move(beside);
    measures_.reset();
    updateGeometry();
    update();
}

// Measured again only when the text is another; the font and the pieces drop the measures as
// they change.
const StyledButton::Measures& StyledButton::measures() const
{
    if (measures_ && measures_->text == text())
        return *measures_;
    Extent all = extentOf(text(), font());
    Measures measured{.text = text(), .textWidth = all.width};
    // Takes a piece into the whole and gives its own width.
    const auto add = [this, &all](const std::optional<Beside>& beside) -> qreal {
        if (!beside)
            return 0;
        const Extent piece = extentOf(*beside, font());
        all.ascent = qMax(all.ascent, piece.ascent);
        all.descent = qMax(all.descent, piece.descent);
        all.width += beside->gap + piece.width;
        return piece.width;
    };
    measured.leadWidth = add(lead_);
    measured.trailWidth = add(trail_);
    measured.size = QSizeF(all.width, all.ascent + all.descent);
    measured.ascent = all.ascent;
    measures_ = std::move(measured);
    return *measures_;
}

QSizeF StyledButton::labelSize() const
{
    return measures().size;
}

QSize StyledButton::paddedLabel(qreal top, qreal leading, qreal bottom, qreal trailing) const
{
    const QSizeF label = labelSize();
    return QSize(qCeil(label.width() + leading + trailing), qCeil(label.height() + top + bottom));
}

void StyledButton::drawLabel(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    const Measures& measured = measures();
    QPointF pen = topLeft + QPointF(0, measured.ascent); // on the shared baseline
    const qreal middle = symbolMiddle(font());

    const auto drawBeside = [&painter, &color, &pen, middle](const Beside& beside, qreal width) {
        painter.save();
        painter.setOpacity(painter.opacity() * beside.opacity);
        const QColor ink = beside.color.value_or(color);
        if (beside.drawn.isEmpty()) {
            painter.setFont(ownFont(beside));
            painter.setPen(ink);
            painter.drawText(pen, beside.text);
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ink, 1.2));
            painter.setBrush(Qt::NoBrush);
            const QRectF box = beside.drawn.boundingRect();
            painter.drawPath(beside.drawn.translated(pen + QPointF(0, -middle) - QPointF(box.left(), box.center().y())));
        }
        painter.restore();
        pen.rx() += width;
    };

    if (lead_) {
        drawBeside(*lead_, measured.leadWidth);
        pen.rx() += lead_->gap;
    }
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(pen, text());
    pen.rx() += measured.textWidth;
    if (trail_) {
        pen.rx() += trail_->gap;
        drawBeside(*trail_, measured.trailWidth);
    }
}
