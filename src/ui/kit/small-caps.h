#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

// One line of small capitals: `text` in the face of `weight` at `size`, tracked by
// `size` × `spacing`, in `color`.
class SmallCaps : public QWidget
{
    Q_OBJECT
public:
    SmallCaps(const QString& text, qreal size, Theme::Caps weight, qreal spacing,
              const QColor& color, QWidget* parent = nullptr);

    // The caption over a view or a part of it: size 11, medium, spacing 0.22.
    static SmallCaps* caption(const QString& text, const QColor& color, QWidget* parent = nullptr);
    static QFont captionFont();

    static QFont capsFont(qreal size, Theme::Caps weight, qreal spacing);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setColor(const QColor& color);
    qreal tracking() const { return size_ * spacing_; }
    // Distance from the top edge to the text's baseline.
    int baseline() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    qreal size_;
    Theme::Caps weight_;
    qreal spacing_;
    QColor color_;
    // Layouts ask for the size many times while a window is set up; measuring the text is the
    // cost, so the size is kept until the text or the font changes.
    mutable std::optional<QSize> measured_;
};
