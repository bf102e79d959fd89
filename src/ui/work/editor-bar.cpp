/*
 * Lays out the bar under the editor as two groups that are placed by hand, not by a layout. The
 * answer button and its price sit at the leading edge. Back, Submit again, Next question,
 * Next/Skip and Submit sit at the trailing edge. redraw reads the followed round and the engine's
 * State and sets each button's text, visibility, enabling and tooltip. It then resizes both groups
 * and calls place. When the groups no longer fit side by side, the way-on group drops to a row of
 * its own, and heightForWidth reports the taller bar. Clicks only emit request signals.
 */
#include "ui/work/editor-bar.h"

#include "engine/round.h"
#include "ui/follow-round.h"
#include "ui/kit/main-button-style.h"
#include "ui/kit/quiet-button-style.h"
#include "ui/kit/symbols.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>

namespace {

// A row of widgets `spacing` apart with no margins, in a widget of its own.
QWidget* row(std::initializer_list<QWidget*> items, int spacing, QWidget* parent = nullptr)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items)
        layout->addWidget(item);
    return widget;
}

// The pieces the editor bar's labels carry beside their words.
StyledButton::Beside arrow(const QString& glyph, qreal size, qreal gap)
{
    // Fields left out of the designated initializer keep their defaults.
    return {.text = glyph, .font = Theme::system(size, QFont::DemiBold), .gap = gap};
}

StyledButton::Beside chord(qreal size, qreal gap)
{
    // The chord is drawn at 60% opacity beside the word.
    return {.text = EditorBar::submitChord(), .font = Theme::system(size, QFont::Medium), .gap = gap, .opacity = 0.6};
}

} // namespace

EditorBar::EditorBar(QWidget* parent)
    : QWidget(parent), answer_(new QuietButtonStyle(QStringLiteral("Show answer"), QuietButtonStyle::usualSize)),
      price_(textLabel({}, Theme::noteFont(), Theme::ink3())),
      back_(new QuietButtonStyle(QStringLiteral("Back"), QuietButtonStyle::usualSize)),
      submitAgain_(new QuietButtonStyle(QStringLiteral("Submit again"), QuietButtonStyle::usualSize)),
      nextMain_(new MainButtonStyle(QStringLiteral("Next question"))),
      nextOrSkip_(new QuietButtonStyle(QStringLiteral("Skip"), QuietButtonStyle::usualSize)),
      submit_(new MainButtonStyle(QStringLiteral("Submit")))
{
    // Its ground covers it: what lies below is not painted first. The answer group stands at
    // the leading edge and the rule runs the whole width, so a new width paints only the strip
    // it gained, and the way-on controls, which keep to the trailing edge.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    answer_->setObjectName(QStringLiteral("answer"));
    price_->setObjectName(QStringLiteral("price"));
    back_->setObjectName(QStringLiteral("back"));
    submitAgain_->setObjectName(QStringLiteral("submitAgain"));
    nextMain_->setObjectName(QStringLiteral("nextMain"));
    nextOrSkip_->setObjectName(QStringLiteral("nextOrSkip"));
    submit_->setObjectName(QStringLiteral("submit"));
    // This lead has no text, only the drawn eye outline 8 apart from the word.
    answer_->setLead(StyledButton::Beside{.gap = 8, .drawn = eyeOutline()});
    back_->setLead(arrow(QStringLiteral("←"), 10, 7));
    submitAgain_->setTrail(chord(11, 7));
    nextMain_->setTrail(arrow(QStringLiteral("→"), 11, 8));
    nextOrSkip_->setTrail(arrow(QStringLiteral("→"), 10, 8));
    submit_->setTrail(chord(12, 11));

    // Both groups are children of the bar but have no layout of their own in it; place sets their
    // geometry.
    answerGroup_ = row({answer_, price_}, 6, this);
    wayOn_ = row({back_, submitAgain_, nextMain_, nextOrSkip_, submit_}, 6, this);
    // On its own ground, the group is moved by copying what it showed rather than painted again.
    QPalette ground = wayOn_->palette();
    ground.setColor(QPalette::Window, Theme::editor());
    wayOn_->setPalette(ground);
    wayOn_->setAutoFillBackground(true);
    back_->setToolTip(QStringLiteral("The question before this one"));

    // One signal serves both showing and hiding; only the button's text tells which it does.
    connect(answer_, &QAbstractButton::clicked, this, &EditorBar::lookRequested);
    connect(back_, &QAbstractButton::clicked, this, &EditorBar::backRequested);
    // Both submit buttons ask the same thing. redraw shows Submit again only in the passed phase
    // and Submit only outside it, so at most one of them is visible.
    connect(submitAgain_, &QAbstractButton::clicked, this, &EditorBar::submitRequested);
    connect(submit_, &QAbstractButton::clicked, this, &EditorBar::submitRequested);
    connect(nextMain_, &QAbstractButton::clicked, this, &EditorBar::nextRequested);
    connect(nextOrSkip_, &QAbstractButton::clicked, this, &EditorBar::nextRequested);
    // With no round yet, redraw treats the phase as idle and the answer as hidden.
    redraw();
}

QString EditorBar::submitChord()
{
    return QKeySequence(QStringLiteral("Ctrl+Return")).toString(QKeySequence::NativeText);
}

std::optional<QString> EditorBar::price(const Round& round, bool inScore)
{
    // There is no price when the round is already spoiled, is clean, or already shows the answer.
    if (round.spoiled() || round.clean() || round.showsAnswer())
        return std::nullopt;
    return inScore ? QStringLiteral("takes it out of your score") : QStringLiteral("and this round will not count");
}

void EditorBar::setRound(const Round* round)
{
    // When followRound returns true, the bar redraws at once; the listed round signals are handed
    // to it with redraw.
    if (followRound(this, round_, round, &EditorBar::redraw, &Round::phaseChanged, &Round::showsAnswerChanged,
                    &Round::spoiledChanged, &Round::cleanChanged, &Round::triesChanged, &Round::questionChanged))
        redraw();
}

void EditorBar::setState(const State& state)
{
    // The defaulted == compares every field, so an unchanged state costs no relayout.
    if (state == state_)
        return;
    state_ = state;
    redraw();
}

void EditorBar::redraw()
{
    const Round* round = round_;
    const bool shows = round && round->showsAnswer();
    const Phase phase = round ? round->phase() : Phase::idle;
    const bool passed = phase == Phase::passed;
    const QString hideToSubmit = QStringLiteral("Hide the answer to submit");

    answer_->setText(shows ? QStringLiteral("Hide answer") : QStringLiteral("Show answer"));
    // With no round there is no cost, and the price label is hidden rather than left empty.
    const std::optional<QString> cost = round ? price(*round, state_.inScore) : std::nullopt;
    price_->setText(cost.value_or(QString()));
    price_->setVisible(cost.has_value());

    back_->setEnabled(state_.canGoBack);

    // The passed phase swaps each pair: Submit again and Next question appear, while Next/Skip and
    // Submit hide.
    submitAgain_->setVisible(passed);
    submitAgain_->setEnabled(state_.canSubmit);
    submitAgain_->setToolTip(shows ? hideToSubmit
                                   : QStringLiteral("Try another answer (%1). It is practice: the score stays as it is.")
                                         .arg(submitChord()));
    nextMain_->setVisible(passed);
    nextMain_->setText(state_.onTrack ? QStringLiteral("Next step") : QStringLiteral("Next question"));

    nextOrSkip_->setVisible(!passed);
    // The button reads "Next" once the round has had a try or is spoiled, and "Skip" before that.
    const bool ran = round && (round->tries() > 0 || round->spoiled());
    nextOrSkip_->setText(ran ? QStringLiteral("Next") : QStringLiteral("Skip"));

    submit_->setVisible(!passed);
    const bool running = phase == Phase::running;
    submit_->setText(running ? QStringLiteral("Running…") : QStringLiteral("Submit"));
    // Submit is disabled while a run is going and while the answer shows; its tooltip gives the
    // second reason.
    submit_->setEnabled(!running && !shows);
    submit_->setToolTip(shows ? hideToSubmit : QStringLiteral("Submit (%1)").arg(submitChord()));

    // The groups' layouts must be redone and resized first, so that the size hints read by wraps
    // and place match the new texts and visibility.
    for (QWidget* group : {answerGroup_, wayOn_}) {
        group->layout()->invalidate();
        group->adjustSize();
    }
    // This lets the parent's layout ask heightForWidth again, because wrapping may have changed
    // the height.
    updateGeometry();
    place();
}

bool EditorBar::wraps(int width) const
{
    // The groups need their widths plus 8 between them, 14 leading and 18 trailing. With groups
    // 200 and 300 wide, that is 540, so the bar wraps at a width of 539 and not at 540.
    return answerGroup_->sizeHint().width() + betweenGroups + wayOn_->sizeHint().width() > width - leading - trailing;
}

int EditorBar::heightForWidth(int width) const
{
    const int first = answerGroup_->sizeHint().height();
    const int second = wayOn_->sizeHint().height();
    const int rows = wraps(width) ? first + betweenRows + second : qMax(first, second);
    // Two rows 32 high side by side give 12 + 32 + 12 = 56, which is raised to 76. Wrapped, they
    // give 12 + 32 + 4 + 32 + 12 = 92.
    return qMax(leastHeight, above + rows + below);
}

QSize EditorBar::sizeHint() const
{
    // This is the least width at which wraps is false, because wraps compares with a strict >.
    const int width = leading + answerGroup_->sizeHint().width() + betweenGroups + wayOn_->sizeHint().width() + trailing;
    return QSize(width, heightForWidth(width));
}

QSize EditorBar::minimumSizeHint() const
{
    // The bar may narrow without limit, and its height never falls below leastHeight.
    return QSize(0, leastHeight);
}

void EditorBar::resizeEvent(QResizeEvent*)
{
    place();
}

void EditorBar::place()
{
    const QSize answer = answerGroup_->sizeHint();
    const QSize wayOn = wayOn_->sizeHint();
    const int right = width() - trailing;
    // Wrapped: the answer group stays at the top-leading corner, and the way-on group goes below
    // it, flush to the trailing inset.
    if (wraps(width())) {
        answerGroup_->setGeometry(leading, above, answer.width(), answer.height());
        wayOn_->setGeometry(right - wayOn.width(), above + answer.height() + betweenRows, wayOn.width(), wayOn.height());
        return;
    }
    // Side by side, each group is centred vertically in the height of the taller one.
    const int rowHeight = qMax(answer.height(), wayOn.height());
    answerGroup_->setGeometry(leading, above + (rowHeight - answer.height()) / 2, answer.width(), answer.height());
    wayOn_->setGeometry(right - wayOn.width(), above + (rowHeight - wayOn.height()) / 2, wayOn.width(), wayOn.height());
}

void EditorBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole rect is filled because WA_OpaquePaintEvent leaves nothing painted beneath; the
    // rule is then one pixel across the top.
    painter.fillRect(rect(), Theme::editor());
    painter.fillRect(QRect(0, 0, width(), 1), Theme::rule());
}
