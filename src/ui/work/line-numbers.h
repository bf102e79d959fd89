#pragma once

#include <QList>
#include <QWidget>

class CodeEditor;

// The gutter: one number per line, right-aligned 14 points inside its edge, centred on the line,
// with the empty line after a final line feed numbered too.
class LineNumbers : public QWidget
{
    Q_OBJECT
public:
    explicit LineNumbers(CodeEditor* textView);

    static QFont numberFont();
    // The numbers drawn last, with the top of each line's fragment in gutter coordinates.
    struct Label
    {
        int number;
        qreal top;
    };
    QList<Label> labels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far beyond the gutter's edges lines are still numbered and drawn, so a line half in
    // view or scrolling in keeps its number.
    static constexpr qreal reach = 30;
    // Between the numbers' right edge and the gutter's.
    static constexpr qreal inset = 14;

    CodeEditor* textView_;
};
