/*
 * Measures and paints buttons drawn by hand. `StyledButton` sets its text label and optional lead
 * and trail pieces on one shared baseline. Each text style pads `labelSize` for its `sizeHint`,
 * paints its face, then calls `drawLabel` at that same inset. Enter and leave events set the hover
 * flag and repaint, and setting a piece asks the layout for a new size. `BareButtonStyle` instead
 * wraps any widget and fades it through an opacity effect while pressed.
 */
#include "ui/buttons.h"

#include "ui/theme.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QSize padded(QSizeF label, qreal top, qreal leading, qreal bottom, qreal trailing)
{
    // Rounds up so fractional extents never clip; a 40.3 by 14.6 label padded 8, 6, 8, 6 gives 53
    // by 31.
    return QSize(qCeil(label.width() + leading + trailing), qCeil(label.height() + top + bottom));
}

// How far a piece reaches above and below the baseline, and how wide it is.
struct Extent {
    qreal ascent = 0, descent = 0, width = 0;
};

Extent extentOf(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // Takes the font's full ascent and descent rather than the text's own glyphs, so labels in one
    // font share a height.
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
    // The outline's box is centred `middle` above the baseline, so its ascent is `middle` plus
    // half its height and its descent is what falls below, never negative; a box 8 high with
    // `middle` 5 gives ascent 9 and descent 0.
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
    // Repainting here lets a style's hover colours show at once; the base call keeps
    // QAbstractButton's own handling.
    hovering_ = true;
    update();
    QAbstractButton::enterEvent(event);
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

void StyledButton::setBeside(std::optional<Beside>& slot, std::optional<Beside> beside)
{
    slot = std::move(beside);
    // Pieces change `labelSize`, so the layout must ask for the new `sizeHint`.
    updateGeometry();
    update();
}

QSizeF StyledButton::labelSize() const
{
    // The width sums the text, each present piece and its gap; the height is the tallest ascent
    // plus the deepest descent.
    Extent all = extentOf(text(), font());
    for (const std::optional<Beside>& beside : {lead_, trail_}) {
        if (!beside)
            continue;
        const Extent piece = extentOf(*beside, font());
        all.ascent = qMax(all.ascent, piece.ascent);
        all.descent = qMax(all.descent, piece.descent);
        all.width += beside->gap + piece.width;
    }
    return QSizeF(all.width, all.ascent + all.descent);
}

void StyledButton::drawLabel(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    // Takes the same tallest ascent as `labelSize`, so every piece shares one baseline inside the
    // measured box.
    qreal ascent = extentOf(text(), font()).ascent;
    for (const std::optional<Beside>& beside : {lead_, trail_})
        if (beside)
            ascent = qMax(ascent, extentOf(*beside, font()).ascent);
    QPointF pen = topLeft + QPointF(0, ascent); // on the shared baseline
    const qreal middle = symbolMiddle(font());

    const auto drawBeside = [this, &painter, &color, &pen, middle](const Beside& beside) {
        const Extent piece = extentOf(beside, font());
        painter.save();
        // Multiplies rather than sets, so a fade the caller already applied still holds.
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
            // Moves the outline so that its left edge meets the pen and its vertical centre sits
            // `middle` above the baseline, which matches `extentOf`.
            painter.drawPath(beside.drawn.translated(pen + QPointF(0, -middle) - QPointF(box.left(), box.center().y())));
        }
        painter.restore();
        // Advances by the piece alone; the caller adds the gap on the side facing the text.
        pen.rx() += piece.width;
    };

    if (lead_) {
        drawBeside(*lead_);
        pen.rx() += lead_->gap;
    }
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(pen, text());
    pen.rx() += extentOf(text(), font()).width;
    if (trail_) {
        pen.rx() += trail_->gap;
        drawBeside(*trail_);
    }
}

QuietButtonStyle::QuietButtonStyle(const QString& text, qreal size, QWidget* parent)
    : StyledButton(parent)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::medium, size), size * 0.2));
}

QColor QuietButtonStyle::labelColor() const
{
    if (!isEnabled())
        return Theme::ink4();
    return hovering() || isDown() ? Theme::ink() : Theme::ink2();
}

QSize QuietButtonStyle::sizeHint() const
{
    // The padding matches the inset of 6 across and 8 down that `paintEvent` gives `drawLabel`.
    return padded(labelSize(), 8, 6, 8, 6);
}

void QuietButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLabel(painter, QPointF(6, 8), labelColor());
}

MainButtonStyle::MainButtonStyle(const QString& text, QWidget* parent) : StyledButton(parent)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::semibold, 13), 2.34));
}

QColor MainButtonStyle::labelColor() const
{
    return isEnabled() ? Theme::onAccent() : Theme::ink3();
}

QColor MainButtonStyle::background() const
{
    if (!isEnabled())
        return Theme::raise();
    return hovering() ? Theme::accentHi() : Theme::accent();
}

QSize MainButtonStyle::sizeHint() const
{
    // One point more below, so the pressed drop stays inside the widget.
    return padded(labelSize(), 10, 20, 10, 18) + QSize(0, 1);
}

void MainButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The face drops one point while pressed; a disabled button never drops.
    const qreal drop = isEnabled() && isDown() ? 1 : 0;
    const QRectF face(0, drop, width(), height() - 1);
    painter.fillRect(face, background());
    // The label's inset of 20 and 10 moves with the face and matches the leading and top padding
    // in `sizeHint`.
    drawLabel(painter, face.topLeft() + QPointF(20, 10), labelColor());
}

BareButtonStyle::BareButtonStyle(QWidget* label, QWidget* parent)
    : StyledButton(parent), label_(label), opacity_(new QGraphicsOpacityEffect)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    // Lets presses and hovering reach this button instead of stopping at the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    opacity_->setOpacity(1);
    // Starts disabled, so the label draws directly until it is first pressed.
    opacity_->setEnabled(false);
    label->setGraphicsEffect(opacity_); // the label owns it from here
    // `fade` runs on both press and release and reads `isDown` to pick the state.
    connect(this, &QAbstractButton::pressed, this, &BareButtonStyle::fade);
    connect(this, &QAbstractButton::released, this, &BareButtonStyle::fade);
}

QSize BareButtonStyle::sizeHint() const
{
    return label_->sizeHint();
}

void BareButtonStyle::fade()
{
    opacity_->setOpacity(isDown() ? 0.8 : 1);
    opacity_->setEnabled(isDown());
}

void BareButtonStyle::paintEvent(QPaintEvent*)
{
}

FramedButtonStyle::FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent)
    : StyledButton(parent), hover_(hover)
{
    setText(text);
    setFont(Theme::tracked(Theme::font(Theme::Caps::medium, 10.5), 1.89));
}

QColor FramedButtonStyle::frameColor() const
{
    return hovering() ? hover_ : Theme::ruleStrong();
}

QSize FramedButtonStyle::sizeHint() const
{
    return padded(labelSize(), 5, 10, 5, 9);
}

void FramedButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fades the wash, the frame and the label together while pressed.
    painter.setOpacity(isDown() ? 0.8 : 1);
    if (hovering()) {
        QColor wash = Theme::ink();
        wash.setAlphaF(0.04f);
        painter.fillRect(rect(), wash);
    }
    painter.setPen(QPen(frameColor(), 1));
    // The half-point offset centres the 1-point pen on the edge pixels, so the frame fills exactly
    // the outermost pixels.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    drawLabel(painter, QPointF(10, 5), Theme::ink());
}

NameButtonStyle::NameButtonStyle(const QString& text, const QFont& font, const QColor& color,
                                 QWidget* parent)
    : StyledButton(parent), color_(color)
{
    setText(text);
    setFont(font);
}

void NameButtonStyle::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QSize NameButtonStyle::sizeHint() const
{
    return padded(labelSize(), 0, 0, 0, 0);
}

void NameButtonStyle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // `opacity` is virtual, so a subclass such as `NextButtonStyle` fades both the label and the
    // underline.
    painter.setOpacity(opacity());
    drawLabel(painter, QPointF(0, 0), color_);
    if (!underlined())
        return;
    const QFontMetricsF metrics(font());
    // The underline sits at the font's underline position below a baseline found at the ascent,
    // since the top inset is 0.
    const qreal y = metrics.ascent() + metrics.underlinePos();
    painter.setPen(QPen(Theme::ink3(), qMax<qreal>(1, metrics.lineWidth())));
    // Spans the width from `labelSize`, so the lead and trail pieces and their gaps are underlined
    // too.
    painter.drawLine(QPointF(0, y), QPointF(labelSize().width(), y));
}
