/*
 * A button that draws one lesson's score bar with its words below it. showLesson() sends a Spring
 * toward the new fraction, and each valueChanged repaints, so the bar slides to its new length.
 * sizeHint reports the words' width and the stacked heights, which the parent uses when its share
 * of the width runs out.
 */
#include "ui/tracks/index-bar.h"

#include "ui/kit/bar.h"
#include "ui/kit/spring.h"
#include "ui/kit/theme.h"

#include <QPainter>

namespace {

const QFont& wordsFont()
{
    static const QFont font = Theme::tracked(Theme::font(QStringLiteral("SpectralSC-Medium"), 10.5), 1.68);
    return font;
}

} // namespace

IndexBar::IndexBar(const QString& lesson, QWidget* parent)
    : StyledButton(parent), lesson_(lesson), fraction_(new Spring(0.8, 0, this))
{
    setObjectName(QStringLiteral("index:") + lesson);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // qOverload picks QWidget's update() that takes no arguments.
    connect(fraction_, &Spring::valueChanged, this, qOverload<>(&QWidget::update));
}

void IndexBar::showLesson(double fraction, const QString& words, bool closed)
{
    fraction_->moveTo(fraction);
    words_ = words;
    closed_ = closed;
    setAccessibleName(words);
    // New words change the size hint, so the layout is told to ask for it again.
    updateGeometry();
    update();
}

QSize IndexBar::sizeHint() const
{
    const QFontMetricsF metrics(wordsFont());
    // The height stacks 7 + 2 + 6 points above the font's line height, rounded up.
    return QSize(qCeil(metrics.horizontalAdvance(words_)), qCeil(top + thick + spacing + metrics.height()));
}

void IndexBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.8 : 1);
    paintBar(painter, QRectF(0, top, width(), thick), fraction_->value(), false);
    const QFontMetricsF metrics(wordsFont());
    painter.setFont(wordsFont());
    painter.setPen(closed_ ? Theme::ink2() : Theme::ink3());
    // The words are cut with an ellipsis to the button's real width, which the parent may set
    // below the hint.
    painter.drawText(QPointF(0, top + thick + spacing + metrics.ascent()),
                     metrics.elidedText(words_, Qt::ElideRight, width()));
}
