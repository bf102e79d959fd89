/*
 * Draws a dashed frame around centred, wrapped light italic text, with 14 points of room on each
 * side. heightForWidth measures the wrapped text once per width and keeps the answer in heights_,
 * which setText and a font change empty. sizeHint asks it for the width the text needs on one
 * line.
 */
#include "ui/kit/hollow.h"

#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace {

QFont hollowFont() { return Theme::font("Spectral-LightItalic", 14); }

} // namespace

Hollow::Hollow(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setFont(hollowFont());
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Hollow::setText(const QString& text)
{
    text_ = text;
    heights_.clear();
    updateGeometry();
    update();
}

int Hollow::heightForWidth(int width) const
{
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    // 28 is the 14-point room on both sides; qMax keeps the width at least 1, and the very tall
    // rectangle lets the text wrap down as far as it needs.
    const QRectF text = QFontMetricsF(font()).boundingRect(QRectF(0, 0, qMax(1, width - 28), 1e6),
                                                           Qt::AlignHCenter | Qt::TextWordWrap, text_);
    // Never under 74: text measuring 20 high gets 74, while text 60 high gets 60 + 28 = 88.
    return *heights_.insert(width, qMax(74, qCeil(text.height()) + 28));
}

QSize Hollow::sizeHint() const
{
    const int width = qCeil(QFontMetricsF(font()).horizontalAdvance(text_)) + 28;
    return QSize(width, heightForWidth(width));
}

void Hollow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen dashes(Theme::ruleStrong(), 1);
    dashes.setDashPattern({4, 3});
    frameInside(painter, *this, dashes);
    painter.setPen(Theme::ink3());
    painter.setFont(font());
    painter.drawText(QRectF(rect()).adjusted(14, 14, -14, -14),
                     Qt::AlignCenter | Qt::TextWordWrap, text_);
}

void Hollow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        heights_.clear();
    QWidget::changeEvent(event);
}
