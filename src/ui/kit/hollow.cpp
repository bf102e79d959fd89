#include "ui/kit/hollow.h"

#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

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
    updateGeometry();
    update();
}

int Hollow::heightForWidth(int width) const
{
    const QRectF text = QFontMetricsF(font()).boundingRect(
        QRectF(0, 0, qMax(1, width - 28), 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text_);
    return qMax(74, qCeil(text.height()) + 28);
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
