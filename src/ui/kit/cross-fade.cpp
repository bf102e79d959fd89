/*
 * Grabs what the parent shows in the rectangle at construction and shows itself above its
 * siblings. It paints that picture at the spring's opacity as the spring falls from 1 to 0, and
 * deletes itself on reaching 0.
 */
#include "ui/kit/cross-fade.h"

#include "ui/kit/spring.h"

#include <QPainter>

CrossFade::CrossFade(QWidget* parent, const QRect& rect)
    : QWidget(parent), picture_(parent->grab(rect)), opacity_(new Spring(response, 1, this))
{
    setObjectName(QStringLiteral("crossFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(rect);
    connect(opacity_, &Spring::valueChanged, this, [this](double value) {
        update();
        if (value <= 0)
            deleteLater();
    });
    show();
    raise();
    opacity_->moveTo(0);
}

void CrossFade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(opacity_->value());
    painter.drawPixmap(0, 0, picture_);
}
