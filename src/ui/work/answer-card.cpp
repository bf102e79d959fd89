/*
 * Shows the question's answer as a card. Each redraw compares the round's code with the answer
 * through answerLines, gives the line texts to the selectable code and the per-line marks to
 * AnswerLines, and sizes the scroller from the line count and the room it was given. setRound
 * follows the round's code, question and showsAnswer signals so the card redraws when any of them
 * change, and setRoom redraws when the available height changes. The copy button computes its own
 * comparison from the live round whenever it asks for its text, so it keeps none between uses.
 */
#include "ui/work/answer-card.h"

#include "engine/round.h"
#include "text/compare.h"
#include "ui/follow-round.h"
#include "ui/kit/copy-button.h"
#include "ui/kit/mark-swatch.h"
#include "ui/kit/rule.h"
#include "ui/kit/selectable-code.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/work/answer-lines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

AnswerCard::AnswerCard(QWidget* parent)
    : QWidget(parent),
      copyChange_(new CopyButton(QStringLiteral("Copy the change"),
                                 QStringLiteral("Copy the marked lines, and what lies between them"),
                                 [this] {
                                     // With no round there is nothing to copy, so the button gets
                                     // an empty string.
                                     if (!round_)
                                         return QString();
                                     // Compared afresh from the current code, so the copied
                                     // section matches the lines the card marks; value_or gives an
                                     // empty string when changedSection returns none.
                                     const Comparison compared = answerLines(round_->code(), round_->question().answer);
                                     return changedSection(compared.lines).value_or(QString());
                                 })),
      hide_(new QuietButtonStyle(QStringLiteral("Hide"), QuietButtonStyle::usualSize)), scroller_(new QScrollArea),
      code_(new SelectableCode({}, 18)), swatch_(new MarkSwatch),
      verdict_(textLabel({}, Theme::noteFont(), Theme::ink3()))
{
    hide_->setTrail(StyledButton::Beside{.text = QStringLiteral("esc"), .font = hide_->font(), .gap = 8, .color = Theme::ink3()});
    copyChange_->setObjectName(QStringLiteral("copyChange"));
    hide_->setObjectName(QStringLiteral("hide"));
    scroller_->setObjectName(QStringLiteral("scroller"));
    code_->setObjectName(QStringLiteral("code"));
    swatch_->setObjectName(QStringLiteral("swatch"));
    verdict_->setObjectName(QStringLiteral("verdict"));
    // AnswerLines makes the code its child, so the text lies over the marked rows inside the
    // scroller.
    lines_ = new AnswerLines(code_);
    lines_->setObjectName(QStringLiteral("lines"));
    scroller_->setWidget(lines_);
    // A resizable widget stretches the lines to the viewport's width, so a mark spans the whole
    // row; the fills are turned off so the card's own ground shows through.
    scroller_->setWidgetResizable(true);
    scroller_->setFrameStyle(QFrame::NoFrame);
    scroller_->viewport()->setAutoFillBackground(false);
    scroller_->setAutoFillBackground(false);
    lines_->setAutoFillBackground(false);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 10, 12, 8);
    header->setSpacing(4);
    header->addWidget(SmallCaps::caption(QStringLiteral("The answer"), Theme::ink()));
    header->addWidget(copyChange_);
    header->addStretch();
    header->addWidget(hide_);

    auto* verdictRow = new QHBoxLayout;
    verdictRow->setContentsMargins(18, 10, 18, 12);
    verdictRow->setSpacing(8);
    verdictRow->addWidget(swatch_, 0, Qt::AlignVCenter);
    verdictRow->addWidget(verdict_, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1); // inside the border
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(scroller_);
    column->addWidget(new Rule(Theme::ruleSoft(), 0, 1));
    column->addLayout(verdictRow);

    connect(hide_, &QAbstractButton::clicked, this, &AnswerCard::hideRequested);
}

void AnswerCard::setRound(const Round* round)
{
    // Drawn at once when followRound returns true, besides the redraws that the three listed round
    // signals bring later.
    if (followRound(this, round_, round, &AnswerCard::redraw, &Round::codeChanged, &Round::questionChanged,
                    &Round::showsAnswerChanged))
        redraw();
}

void AnswerCard::setRoom(int room)
{
    // An unchanged room leaves the scroller's height as it is.
    if (room_ == room)
        return;
    room_ = room;
    redraw();
}

int AnswerCard::scrollerHeight(int room, int needed)
{
    // The 60 floor wins over room − 90: room 400 with 170 needed gives min(310, 170) = 170; room
    // 120 with 500 needed gives min(30, 500) = 30, raised to 60.
    return qMax(qMin(room - 90, needed), 60);
}

void AnswerCard::redraw()
{
    if (!round_ || !round_->showsAnswer())
        return; // nothing of a hidden card is drawn
    const Comparison compared = answerLines(round_->code(), round_->question().answer);
    QList<bool> marks;
    QStringList texts;
    for (const ComparedLine& line : compared.lines) {
        marks.append(line.marked);
        texts.append(line.text);
    }
    // A line is marked when it is missing from the learner's code; the copy button and the swatch
    // appear only when at least one is.
    const bool marked = marks.contains(true);
    code_->setText(texts.join(u'\n'));
    lines_->setMarks(marks);
    copyChange_->setVisible(marked);
    swatch_->setVisible(marked);
    verdict_->setText(::verdict(compared));
    // Rows are rowHeight tall: five lines need 5 × 21 + 2 = 107 pixels.
    const int needed = int(marks.size()) * rowHeight + 2;
    scroller_->setFixedHeight(scrollerHeight(room_, needed));
    // The size hint follows the layout, whose height changed with the scroller's.
    updateGeometry();
}

QSize AnswerCard::sizeHint() const
{
    return QSize(400, layout()->sizeHint().height());
}

void AnswerCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::card()); // its shadow lies on the veil beneath
    painter.setPen(QPen(Theme::ruleStrong(), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the one-pixel border lands on whole pixels inside the rect and is
    // not clipped at its edges.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
