#pragma once

#include "engine/scoring.h"

#include <QWidget>

class QLabel;
class QuietButtonStyle;
class SmallCaps;

// The top of the question sheet: the line over the title in small capitals with "Done" at its
// far end (Escape presses it), the title, and how much of it is right.
class SheetHead : public QWidget
{
    Q_OBJECT
public:
    explicit SheetHead(QWidget* parent = nullptr);

    void setContents(const QString& over, const QString& title, const Share& share);

    // "67% · 2 of 3 questions right", or "No questions yet" when there are none.
    static QString shareText(const Share& share);

signals:
    void done();

private:
    SmallCaps* over_;
    QuietButtonStyle* done_;
    QLabel* title_;
    QLabel* share_;
};
