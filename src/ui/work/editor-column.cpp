/*
 * Stacks the EditorTop bar over the code editor. Over the editor's area it lays the veil and the
 * answer card while the answer is shown. A Spring carries the reveal from 0 to 1. reveal passes
 * its value to the veil and to the card's opacity. place slides the card down from 10 points above
 * its place. setRound follows the round's code and showsAnswer and passes the round on to the top
 * bar and the card.
 */
#include "ui/work/editor-column.h"

#include "engine/round.h"
#include "ui/follow-round.h"
#include "ui/kit/spring.h"
#include "ui/kit/theme.h"
#include "ui/work/answer-card.h"
#include "ui/work/code-editor.h"
#include "ui/work/editor-top.h"
#include "ui/work/veil.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <cmath>

EditorColumn::EditorColumn(QWidget* parent)
    : QWidget(parent), top_(new EditorTop(this)), editor_(new CodeEditor(this)), veil_(new Veil(this)),
      card_(new AnswerCard(this)), cardOpacity_(new QGraphicsOpacityEffect(this)),
      answer_(new Spring(0.25, 0, this))
{
    // Its ground covers it: what lies below is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    veil_->hide();
    card_->hide();
    card_->setGraphicsEffect(cardOpacity_);
    // Each step of the spring runs reveal, which places the card again at its new offset.
    connect(answer_, &Spring::valueChanged, this, &EditorColumn::reveal);
}

void EditorColumn::setRound(const Round* round)
{
    if (!followRound(this, round_, round, &EditorColumn::redraw, &Round::codeChanged))
        return;
    if (round_) {
        // A change in showsAnswer moves the spring toward its target, so the answer animates in or
        // out.
        connect(round_, &Round::showsAnswerChanged, this, [this] {
            answer_->moveTo(round_->showsAnswer() ? 1 : 0);
            reveal(answer_->value()); // the spring may already stand at its target
            redraw();
        });
    }
    top_->setRound(round);
    card_->setRound(round);
    // Another round comes with its answer as it is, without motion.
    answer_->jumpTo(round_ && round_->showsAnswer() ? 1 : 0);
    reveal(answer_->value());
    redraw();
}

void EditorColumn::redraw()
{
    if (!round_)
        return;
    const bool shows = round_->showsAnswer();
    // The editor is editable only while the answer is hidden.
    editor_->refresh(round_->code(), round_->id(), !shows);
    if (shows) {
        // The veil and card are shown here; hiding them is left to reveal, once the spring has
        // reached 0.
        veil_->show();
        card_->show();
        veil_->raise();
        card_->raise();
    }
    place();
}

void EditorColumn::reveal(double shown)
{
    veil_->setShown(shown);
    cardOpacity_->setOpacity(shown);
    // Gone once fully out; while it fades the card keeps the lines it last showed.
    const bool out = shown <= 0 && !(round_ && round_->showsAnswer());
    veil_->setVisible(!out);
    card_->setVisible(!out);
    place();
}

void EditorColumn::resizeEvent(QResizeEvent*)
{
    place();
}

void EditorColumn::place()
{
    top_->setGeometry(0, 0, width(), top_->height());
    // The area below the top bar; its height is clamped at 0 when the column is shorter than the
    // bar.
    const QRect area(0, top_->height(), width(), qMax(0, height() - top_->height()));
    editor_->setGeometry(area);
    veil_->setGeometry(area);
    if (!card_->isVisible())
        return;
    card_->setRoom(area.height() - 16);
    // The card keeps its hinted height but never exceeds the area less 2.
    const int cardHeight = qMin(card_->sizeHint().height(), qMax(0, area.height() - 2));
    // At a spring value of 0.5 the offset is round(−5) = −5, so the card sits 5 points above its
    // final place; at 1 the offset is 0.
    const int slide = int(std::round((1 - answer_->value()) * -10)); // enters from 10 points above
    card_->setGeometry(area.left() + 14, area.top() + 2 + slide, qMax(0, area.width() - 28), cardHeight);
    // The veil occupies the same area, so the card's rect is given relative to that area's corner.
    veil_->setCard(card_->geometry().translated(-area.topLeft()));
}

void EditorColumn::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::editor());
}
