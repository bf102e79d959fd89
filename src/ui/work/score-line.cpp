/*
 * Shows where the round leaves the question in the score. A star shows whether the question is in
 * the score. A head and a tail phrase follow, then either a detail sentence or the topic and
 * overall percentages before and after. words maps the round's score event to these phrases; with
 * no event, the has flag picks them. redraw applies the phrases and the round's move. setRound
 * follows the round's signals so that each change redraws. A new event also restarts the spring
 * that fades the words in over the line's opaque ground.
 */
#include "ui/work/score-line.h"

#include "engine/round.h"
#include "grader/grade.h"
#include "ui/follow-round.h"
#include "ui/kit/paint.h"
#include "ui/kit/spring.h"
#include "ui/kit/star.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/kit/wrapped-label.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString html(const QList<TextRun>& runs)
{
    // Without white-space:pre, rich text would collapse the two spaces after the label in moveText
    // into one.
    return "<span style=\"white-space:pre\">" + spansHtml(runs) + "</span>";
}

} // namespace

ScoreLine::ScoreLine(QWidget* parent)
    : QWidget(parent), words_(new QWidget(this)), opacity_(new QGraphicsOpacityEffect(words_)),
      fade_(new Spring(0.3, 1, this)), star_(new Star(false, Theme::ink3(), this)),
      head_(textLabel({}, Theme::tracked(Theme::font("SpectralSC-SemiBold", 12.5), 2.5), Theme::ink(), this)),
      tail_(textLabel({}, Theme::font("Spectral-Italic", 15), Theme::ink2(), this)),
      detail_(new WrappedLabel({}, Theme::detailFont(), Theme::ink2(), this)), movesRow_(new QWidget(this)),
      topicMove_(textLabel({}, Theme::detailFont(), Theme::ink2(), movesRow_)),
      overallMove_(textLabel({}, Theme::detailFont(), Theme::ink2(), movesRow_))
{
    // Its ground covers it: what lies below is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    star_->setFixedSize(11, 11);
    head_->setObjectName(QStringLiteral("head"));
    tail_->setObjectName(QStringLiteral("tail"));
    detail_->setObjectName(QStringLiteral("detail"));
    topicMove_->setObjectName(QStringLiteral("topicMove"));
    overallMove_->setObjectName(QStringLiteral("overallMove"));

    // The first row sits on one baseline: each item's foot is lifted by its own descent, the
    // star's by 1 point.
    const qreal headDescent = QFontMetricsF(head_->font()).descent();
    const qreal tailDescent = QFontMetricsF(tail_->font()).descent();
    // For example, with a head descent of 3 and a tail descent of 4, foot is 4: the head gets a
    // bottom margin of 1, the tail 0, and the star box 3.
    const qreal foot = qMax(headDescent, tailDescent);
    head_->setContentsMargins(0, 0, 0, qRound(foot - headDescent));
    tail_->setContentsMargins(0, 0, 0, qRound(foot - tailDescent));
    auto* starBox = new QWidget(this);
    auto* starLayout = new QVBoxLayout(starBox);
    // The stretch above pushes the star to the box's foot, which sits foot minus 1 above the
    // bottom.
    starLayout->setContentsMargins(0, 0, 0, qRound(foot - 1));
    starLayout->addStretch();
    starLayout->addWidget(star_);

    auto* first = new QHBoxLayout;
    first->setSpacing(9);
    first->addWidget(starBox, 0, Qt::AlignBottom);
    first->addWidget(head_, 0, Qt::AlignBottom);
    first->addWidget(tail_, 0, Qt::AlignBottom);
    first->addStretch();

    auto* moves = new QHBoxLayout(movesRow_);
    moves->setContentsMargins(0, 0, 0, 0);
    moves->setSpacing(20);
    for (QLabel* move : {topicMove_, overallMove_}) {
        move->setTextFormat(Qt::RichText);
        moves->addWidget(move, 0, Qt::AlignBottom);
    }
    moves->addStretch();

    // The words sit on a widget of their own, so that they can fade over the line's ground.
    auto* column = new QVBoxLayout(words_);
    column->setContentsMargins(30, 12, 30, 12);
    column->setSpacing(3);
    // The stretches above and below the rows centre them vertically within the 12-point top and
    // bottom margins.
    column->addStretch();
    column->addLayout(first);
    column->addWidget(detail_);
    column->addWidget(movesRow_);
    column->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(words_);

    // The effect stays off while the words are fully shown, and is turned on only while the spring
    // holds them below 1.
    opacity_->setEnabled(false);
    words_->setGraphicsEffect(opacity_);
    connect(fade_, &Spring::valueChanged, this, [this](double shown) {
        opacity_->setOpacity(shown);
        opacity_->setEnabled(shown < 1);
    });
    redraw();
}

double ScoreLine::shown() const
{
    // The spring's current value, as handed to the opacity: 0 at the start of a fade-in, 1 once
    // the words are fully shown.
    return fade_->value();
}

void ScoreLine::eventChanged()
{
    // A new event fades the line's new words in with a short spring.
    fade_->jumpTo(0);
    fade_->moveTo(1);
}

ScoreLine::Words ScoreLine::words(const Round& round, bool has)
{
    const std::optional<ScoreEvent> event = round.event();
    // With no event, the phrases depend only on whether the question is already in the score.
    if (!event) {
        if (has)
            return {"In your score", std::nullopt, "A miss, or a look at the answer, takes it out."};
        return {"Not in your score yet", std::nullopt, "Right on the first try puts it in."};
    }
    const QString memory = "Hide it and write it from memory.";
    switch (*event) {
    case ScoreEvent::gained:
        // The detail is the grade's summary when the round has a grade. redraw shows it only when
        // the round has no move.
        return {"Right", "now in your score",
                round.grade() ? std::optional<QString>(round.grade()->summary) : std::nullopt};
    case ScoreEvent::kept:
        return {"Right again", "still in your score", "It was already in, so the bars stay where they are."};
    case ScoreEvent::late: {
        // A late answer names the reason: the answer was looked at, or any other spoil, taken as a
        // miss earlier in the round.
        const QString why = round.spoiled() == Spoil::look ? "You saw the answer this round."
                                                           : "This round already had a miss.";
        return {"Right this time", "not counted", why + " Get it on the first try when it comes back."};
    }
    case ScoreEvent::lost: return {"Not yet", "out of your score", std::nullopt};
    case ScoreEvent::missed: return {"Not yet", "nothing lost", "It was not in your score to begin with."};
    case ScoreEvent::again: return {"Not yet", std::nullopt, "This round already counts as a miss."};
    case ScoreEvent::missedAfterPass:
        return {"Not this time", "still in your score",
                "This round already counted: you had it right on the first try."};
    case ScoreEvent::lookedLost: return {"Answer shown", "out of your score", memory};
    case ScoreEvent::looked: return {"Answer shown", "this round will not count", memory};
    }
    Q_UNREACHABLE();
}

QList<TextRun> ScoreLine::moveText(const QString& label, int before, int after)
{
    // For a label of "Topic" with 40 before and 55 after, this reads "Topic  40% → 55%", with the
    // 55% in full ink at medium weight.
    return {{label + "  ", Theme::ink2()},
            {QString::number(before) + "% →", Theme::ink3()},
            {" ", Theme::ink3()},
            {QString::number(after) + "%", Theme::ink(), QFont::Medium}};
}

void ScoreLine::setRound(const Round* round)
{
    // Only when followRound returns true and there is a round does eventChanged get a second
    // connection here, so a new event both redraws and restarts the fade.
    if (followRound(this, round_, round, &ScoreLine::redraw, &Round::eventChanged, &Round::moveChanged,
                    &Round::gradeChanged, &Round::spoiledChanged, &Round::questionChanged)
        && round)
        connect(round, &Round::eventChanged, this, &ScoreLine::eventChanged);
    fade_->jumpTo(1); // another round shows its line at once
    redraw();
}

void ScoreLine::setHas(bool has)
{
    // Setting the same value again skips the redraw.
    if (has == has_)
        return;
    has_ = has;
    redraw();
}

void ScoreLine::redraw()
{
    star_->setFilled(has_);
    star_->setColor(has_ ? Theme::accent() : Theme::ink3());
    // With no round, the star still shows the has flag, but the head is cleared and every other
    // row is hidden.
    if (!round_) {
        head_->clear();
        tail_->hide();
        detail_->hide();
        movesRow_->hide();
        return;
    }
    const Words shown = words(*round_, has_);
    head_->setText(shown.head);
    tail_->setText(shown.tail.value_or(QString()));
    tail_->setVisible(shown.tail.has_value());

    const std::optional<ScoreMove> move = round_->move();
    movesRow_->setVisible(move.has_value());
    // A move hides the detail even when the words have one; the detail shows only with no move and
    // a detail to show.
    detail_->setVisible(!move && shown.detail);
    if (move) {
        topicMove_->setText(html(moveText(move->topic, move->before, move->after)));
        overallMove_->setText(html(moveText("Overall", move->overallBefore, move->overallAfter)));
    } else {
        detail_->setText(shown.detail.value_or(QString()));
    }
}

void ScoreLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::paper());
    fillInBands(painter, QRect(0, 0, 1, height()), Theme::rule());
    // A 1-point rule runs along the top edge, across the full width.
    painter.fillRect(QRect(0, 0, width(), 1), Theme::rule());
}
