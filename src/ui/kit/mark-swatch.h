#pragma once

#include <QWidget>

// The 9 × 9 key to marked lines of code, set before the words that say what the marks mean.
class MarkSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit MarkSwatch(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
