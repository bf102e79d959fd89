#pragma once

#include <QColor>
#include <QWidget>

// A rule of one colour, as large as it is made.
class Rule : public QWidget
{
    Q_OBJECT
public:
    // A width or height of 0 leaves that side to the layout.
    Rule(const QColor& color, int width, int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};
