#pragma once

#include "ui/kit/soft-shadow.h"

#include <QRect>
#include <QWidget>

// Lays the editor colour over the code while the answer shows, and under the answer card its
// shadow; clicks go through to the editor.
class Veil : public QWidget
{
    Q_OBJECT
public:
    explicit Veil(QWidget* parent = nullptr);

    // How far the answer is shown, from 0 to 1: the veil and the shadow fade with it.
    void setShown(qreal shown);
    // Where the card stands, in the veil's coordinates.
    void setCard(const QRect& card);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal shown_ = 1;
    QRect card_;
    SoftShadow shadow_{30};
};
