/*
 * Lays the code at its own size in the top-left corner and paints a mark behind each flagged row,
 * with rows as tall as AnswerCard::rowHeight.
 */
#include "ui/work/answer-lines.h"

#include "ui/kit/paint.h"
#include "ui/kit/selectable-code.h"
#include "ui/work/answer-card.h"

#include <QPainter>

AnswerLines::AnswerLines(SelectableCode* code, QWidget* parent) : QWidget(parent), code_(code)
{
    code->setParent(this);
}

void AnswerLines::setMarks(const QList<bool>& marks)
{
    marks_ = marks;
    code_->move(0, 0);
    code_->resize(code_->sizeHint());
    // The minimum size gives the scroller something to scroll: the code's width, and one 21-pixel
    // row a flag.
    setMinimumSize(code_->sizeHint().width(), int(marks.size()) * AnswerCard::rowHeight);
    update();
}

void AnswerLines::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Row i starts at i × 21, so the third line's mark spans 42 to 63.
    for (qsizetype i = 0; i < marks_.size(); ++i)
        if (marks_.at(i))
            paintLineMark(painter, QRectF(0, int(i) * AnswerCard::rowHeight, width(), AnswerCard::rowHeight));
}
