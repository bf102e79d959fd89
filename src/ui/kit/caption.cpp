#include "ui/kit/caption.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QFont captionLabelFont() { return SmallCaps::capsFont(11, Theme::Caps::medium, 0.22); }
QFont captionNoteFont() { return Theme::font("Spectral-LightItalic", 13.5); }

} // namespace

Caption::Caption(const QString& label, std::optional<QString> note, QWidget* parent)
    : QWidget(parent), label_(label), note_(std::move(note))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::optional<QString> Caption::note() const
{
    if (note_ && !note_->isEmpty())
        return note_;
    return std::nullopt;
}

void Caption::setNote(std::optional<QString> note)
{
    note_ = std::move(note);
    updateGeometry();
    update();
}

// Where the note sits, its first baseline on the label's.
QRectF Caption::noteRect(qreal width) const
{
    const QFontMetricsF labelMetrics(captionLabelFont());
    const QFontMetricsF noteMetrics(captionNoteFont());
    const qreal baseline = qMax(labelMetrics.ascent(), noteMetrics.ascent());
    const qreal left = labelMetrics.horizontalAdvance(label_) + 12;
    const QRectF box = noteMetrics.boundingRect(QRectF(0, 0, qMax(1.0, width - left), 1e6),
                                                Qt::AlignRight | Qt::TextWordWrap,
                                                note().value_or(""));
    return QRectF(left, baseline - noteMetrics.ascent(), qMax(1.0, width - left), box.height());
}

int Caption::heightForWidth(int width) const
{
    const QFontMetricsF label(captionLabelFont());
    const qreal baseline = qMax(label.ascent(), QFontMetricsF(captionNoteFont()).ascent());
    qreal bottom = baseline + label.descent();
    if (note())
        bottom = qMax(bottom, noteRect(width).bottom());
    return qCeil(bottom);
}

QSize Caption::sizeHint() const
{
    const qreal label = QFontMetricsF(captionLabelFont()).horizontalAdvance(label_);
    const qreal note = this->note() ? QFontMetricsF(captionNoteFont()).horizontalAdvance(*note_) + 12 : 0;
    const int width = qCeil(label + note);
    return QSize(width, heightForWidth(width));
}

void Caption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetricsF label(captionLabelFont());
    const qreal baseline = qMax(label.ascent(), QFontMetricsF(captionNoteFont()).ascent());
    painter.setPen(Theme::ink3());
    painter.setFont(captionLabelFont());
    painter.drawText(QPointF(0, baseline), label_);
    if (!note())
        return;
    painter.setFont(captionNoteFont());
    painter.drawText(noteRect(width()), Qt::AlignRight | Qt::TextWordWrap, *note_);
}
