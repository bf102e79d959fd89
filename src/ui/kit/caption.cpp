/*
 * Lays out and paints a small-capitals label and an optional note that wraps and aligns right in
 * the room after it, with one shared first baseline. heightForWidth takes the lower of the label
 * line's bottom and the note box's bottom, and keeps each answer in heights_. setNote empties
 * heights_, and so does any change to the application's fonts or style. sizeHint asks for the
 * height at the width that fits label, gap and note on one line.
 */
#include "ui/kit/caption.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

Caption::Caption(const QString& label, std::optional<QString> note, QWidget* parent)
    : QWidget(parent), label_(label), note_(std::move(note))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::optional<QString> Caption::note() const
{
    // An empty note counts as none, so every caller sees one answer for both.
    if (note_ && !note_->isEmpty())
        return note_;
    return std::nullopt;
}

void Caption::setNote(std::optional<QString> note)
{
    note_ = std::move(note);
    // The kept heights belong to the old note, so they go before the layout asks again.
    heights_.clear();
    updateGeometry();
    update();
}

qreal Caption::baseline()
{
    // Takes the taller ascent of the two faces, so neither text's top is cut off at y 0.
    return qMax(QFontMetricsF(SmallCaps::captionFont()).ascent(), QFontMetricsF(Theme::noteFont()).ascent());
}

// Where the note sits, its first baseline on the label's.
QRectF Caption::noteRect(qreal width) const
{
    const QFontMetricsF noteMetrics(Theme::noteFont());
    const qreal left = QFontMetricsF(SmallCaps::captionFont()).horizontalAdvance(label_) + gap;
    // The wrap is measured in the room left, at least 1 point wide and practically unbounded in
    // height; only the height of the result is used.
    const QRectF box = noteMetrics.boundingRect(QRectF(0, 0, qMax(1.0, width - left), 1e6),
                                                Qt::AlignRight | Qt::TextWordWrap,
                                                note().value_or(""));
    return QRectF(left, baseline() - noteMetrics.ascent(), qMax(1.0, width - left), box.height());
}

int Caption::heightForWidth(int width) const
{
    // Without a note the caption is one line at any width, kept once.
    const int key = note() ? width : -1;
    const auto kept = heights_.constFind(key);
    if (kept != heights_.cend())
        return *kept;
    qreal bottom = baseline() + QFontMetricsF(SmallCaps::captionFont()).descent();
    if (note())
        bottom = qMax(bottom, noteRect(width).bottom());
    const int height = qCeil(bottom);
    heights_.insert(key, height);
    return height;
}

QSize Caption::sizeHint() const
{
    const qreal label = QFontMetricsF(SmallCaps::captionFont()).horizontalAdvance(label_);
    // Without a note the width is the label's alone; with one, the note's one-line advance and the
    // gap are added.
    const qreal note = this->note() ? QFontMetricsF(Theme::noteFont()).horizontalAdvance(*note_) + gap : 0;
    const int width = qCeil(label + note);
    return QSize(width, heightForWidth(width));
}

void Caption::changeEvent(QEvent* event)
{
    // The faces are the theme's, not the widget's: only a change to the application's fonts or
    // style can move the lines.
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::StyleChange)
        heights_.clear();
    QWidget::changeEvent(event);
}

void Caption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Theme::ink3());
    painter.setFont(SmallCaps::captionFont());
    painter.drawText(QPointF(0, baseline()), label_);
    if (!note())
        return;
    painter.setFont(Theme::noteFont());
    painter.drawText(noteRect(width()), Qt::AlignRight | Qt::TextWordWrap, *note_);
}
