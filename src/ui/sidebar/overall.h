#pragma once

#include "engine/scoring.h"

#include <QWidget>

class Bar;
class Glow;
class SmallCaps;
class Spring;

// The learner's overall score at the head of the sidebar: a bar, the percentage in a large
// figure with a star beside it at 100 %, and a line in small capitals. After a score change
// the figure glows for a moment.
class Overall : public QWidget
{
    Q_OBJECT
public:
    static constexpr int leading = 22;
    static constexpr int trailing = 20;
    static constexpr int bottom = 20;

    explicit Overall(QWidget* parent = nullptr);

    void setShare(const Share& share);
    const Share& share() const { return share_; }
    // Lays `color` over the figure, fading after a pause.
    void glow(const QColor& color);
    // The line under the figure for a share.
    static QString caption(const Share& share);
    // How far the star is in, from 0 (gone) to 1.
    double starShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal figureTop() const;
    void paintFigure(QPainter& painter, int percent, qreal opacity, qreal lift, qreal baseline) const;

    Share share_;
    int was_ = 0; // the percentage shown before the last change
    Bar* bar_;
    SmallCaps* caption_;
    Spring* change_; // from 0 to 1 across a change of the percentage
    Spring* star_;
    Glow* glow_;
};
