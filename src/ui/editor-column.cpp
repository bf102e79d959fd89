/*
 * Builds the editor column's widgets: the top bar, the code editor with a veil and an answer card
 * laid over it, the bar of controls under the editor, and the grip between columns. Each widget
 * reads shared state from `Practice` and calls it back on clicks. Most of them also follow one
 * `Round` through `followRound`, redrawing when that round's signals fire. `EditorColumn` hands
 * its round to the top bar and the card. It drives a `Spring` whose value fades the veil and the
 * card and slides the card. Geometry in `EditorColumn` and `EditorBar` is set by hand in
 * `place()`, which runs again on every resize.
 */
#include "ui/editor-column.h"

#include "engine/practice.h"
#include "engine/round.h"
#include "text/compare.h"
#include "text/export.h"
#include "ui/code-editor.h"
#include "ui/copy-button.h"
#include "ui/follow-round.h"
#include "ui/pieces.h"
#include "ui/selectable-code.h"
#include "ui/shadow.h"
#include "ui/spring.h"
#include "ui/theme.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {

// Takes the colour by value, so the caller's colour keeps its alpha. The alpha is replaced, not
// multiplied: `withAlpha(ink, 0.07)` is ink at 7% whatever alpha it had.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// A row of widgets `spacing` apart with no margins, in a widget of its own.
QWidget* row(std::initializer_list<QWidget*> items, int spacing, QWidget* parent = nullptr)
{
    // The new widget owns the layout. Adding each item to the layout reparents it into the widget.
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : items)
        layout->addWidget(item);
    return widget;
}

// Two rows behind the answer's code: marked lines on a faint ground with a bar at their edge.
class AnswerLines : public QWidget
{
public:
    // The code becomes a child, so Qt paints it after this widget's own `paintEvent`, that is,
    // over the marked rows.
    explicit AnswerLines(SelectableCode* code) : code_(code) { code->setParent(this); }

    void setMarks(const QList<bool>& marks)
    {
        marks_ = marks;
        // Row i of the marks covers i × rowHeight to (i + 1) × rowHeight, so the code stays at the
        // origin and the marks line up with its lines. With 5 marks the minimum height is 5 × 21 =
        // 105.
        code_->move(0, 0);
        code_->resize(code_->sizeHint());
        setMinimumSize(code_->sizeHint().width(), int(marks.size()) * AnswerCard::rowHeight);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Only rows marked true get the 7% ink ground and the 2-point bar in `ink2` at their left
        // edge. The other rows stay transparent.
        for (qsizetype i = 0; i < marks_.size(); ++i) {
            if (!marks_.at(i))
                continue;
            const QRect line(0, int(i) * AnswerCard::rowHeight, width(), AnswerCard::rowHeight);
            painter.fillRect(line, withAlpha(Theme::ink(), 0.07));
            painter.fillRect(QRect(line.left(), line.top(), 2, line.height()), Theme::ink2());
        }
    }

private:
    SelectableCode* code_;
    QList<bool> marks_;
};

// The 9 × 9 key to the marked rows.
class Swatch : public QWidget
{
public:
    // Painted like a marked row of `AnswerLines`, so it serves as the key to them beside the
    // verdict.
    Swatch() { setFixedSize(9, 9); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), withAlpha(Theme::ink(), 0.07));
        painter.fillRect(QRect(0, 0, 2, height()), Theme::ink2());
    }
};

// A rule of one colour, as large as it is made.
class Rule : public QWidget
{
public:
    // A size of zero or less leaves that side free for the layout to stretch. `Rule(c, 0, 1)` is a
    // full-width line one point high, and `Rule(c, 1, 16)` is a short vertical stroke.
    Rule(const QColor& color, int width, int height) : color_(color)
    {
        if (width > 0)
            setFixedWidth(width);
        if (height > 0)
            setFixedHeight(height);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

// Lays the editor colour over the code while the answer shows, and under the answer card its
// shadow; clicks go through to the editor.
class Veil : public QWidget
{
public:
    // Mouse events pass through to the widgets underneath, so the veil never takes a click.
    explicit Veil(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // How far the answer is shown, from 0 to 1: the veil and the shadow fade with it.
    void setShown(qreal shown)
    {
        // `shown` is not clamped here; callers pass the spring's value.
        shown_ = shown;
        update();
    }
    // Where the card stands, in the veil's coordinates.
    void setCard(const QRect& card)
    {
        // Skips the repaint when nothing moved, since `EditorColumn::place()` sets the card on
        // every layout pass.
        if (card == card_)
            return;
        card_ = card;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The editor colour at 72% times `shown`: at shown = 0.5 the fill has alpha 0.36, and at 0
        // it is invisible.
        painter.fillRect(rect(), withAlpha(Theme::editor(), 0.72 * shown_));
        if (card_.isEmpty())
            return;
        // Black at 0.55, blurred by 30 points, falling 22 points below the card.
        painter.setOpacity(0.55 * shown_);
        // The shadow image extends `margin` past the card on each side. Drawing it at the card's
        // corner minus the margin centres the blur on the card, and the extra 22 drops it below
        // the card.
        const int margin = shadow_.margin();
        painter.drawImage(card_.topLeft() + QPoint(-margin, 22 - margin), shadow_.of(card_.size()));
    }

private:
    qreal shown_ = 1;
    QRect card_;
    SoftShadow shadow_{30};
};

// The pieces the editor bar's labels carry beside their words.
StyledButton::Beside arrow(const QString& glyph, qreal size, qreal gap)
{
    // The glyph sits `gap` points from the word, in the system font at `size`.
    return {.text = glyph, .font = Theme::system(size, QFont::DemiBold), .gap = gap};
}

StyledButton::Beside chord(qreal size, qreal gap)
{
    // Uses `submitChord()`, so the chord shown next to a label matches the one in the tooltips, at
    // 60% opacity.
    return {.text = EditorBar::submitChord(), .font = Theme::system(size, QFont::Medium), .gap = gap, .opacity = 0.6};
}

// An open eye, 16 by 10 points, for the answer button: no font of the platform is sure to have one.
StyledButton::Beside eye()
{
    // Two cubic curves between (0, 5) and (16, 5) make the lids of the eye, and a 2.4-point circle
    // at (8, 5) makes the pupil.
    QPainterPath outline;
    outline.moveTo(0, 5);
    outline.cubicTo(3.5, -0.5, 12.5, -0.5, 16, 5);
    outline.cubicTo(12.5, 10.5, 3.5, 10.5, 0, 5);
    outline.addEllipse(QPointF(8, 5), 2.4, 2.4);
    return {.gap = 8, .drawn = outline};
}

} // namespace

// SidebarButton

SidebarButton::SidebarButton(Practice& practice, const QString& label, QWidget* parent) : StyledButton(parent)
{
    setToolTip(label);
    setAccessibleName(label);
    // Fixed to the 30 × 28 of `sizeHint()`.
    setFixedSize(sizeHint());
    // `practice` is captured by reference, so the `Practice` must outlive the button. Each click
    // flips the kept `sidebarOpen` flag.
    connect(this, &QAbstractButton::clicked, this, [&practice] { practice.setSidebarOpen(!practice.kept().sidebarOpen); });
}

void SidebarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hovering()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::ruleSoft());
        // The rounded ground, radius 6, appears only under the pointer.
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // A window outline with its sidebar drawn off at the leading side.
    const QColor ink = hovering() ? Theme::ink() : Theme::ink3();
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::NoBrush);
    const QRectF frame(7.5, 8.5, 15, 11);
    painter.drawRoundedRect(frame, 2.5, 2.5);
    // The divider stands 5 points in from the frame's left edge at 7.5, marking off the sidebar.
    painter.drawLine(QPointF(12.5, frame.top()), QPointF(12.5, frame.bottom()));
}

// MiniScore

MiniScore::MiniScore(Practice& practice, QWidget* parent)
    : BareButtonStyle(new QWidget, parent), practice_(practice),
      percent_(textLabel({}, Theme::font(QStringLiteral("Spectral-Regular"), 14.5), Theme::ink())),
      bar_(new Bar(0, 3, false, false))
{
    // The bar is held at 56 × 3 whatever fraction it shows.
    bar_->setFixedSize(56, 3);
    // As wide as the percentage and the bar: a wider button would pull the two apart.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* content = new QHBoxLayout(label());
    content->setContentsMargins(6, 3, 6, 3);
    content->setSpacing(10);
    content->addWidget(percent_);
    // The 2-point top margin lowers the bar against the percentage text beside it.
    auto* lowered = new QVBoxLayout;
    lowered->setContentsMargins(0, 2, 0, 0);
    lowered->addWidget(bar_);
    content->addLayout(lowered);

    // Performs the same toggle as `SidebarButton`, so clicking the score also opens or closes the
    // sidebar.
    connect(this, &QAbstractButton::clicked, this, [this] { practice_.setSidebarOpen(!practice_.kept().sidebarOpen); });
    connect(&practice_, &Practice::keptChanged, this, &MiniScore::redraw);
    connect(&practice_, &Practice::bankChanged, this, &MiniScore::redraw);
    // Runs once here, so the percentage shows before either signal fires.
    redraw();
}

QString MiniScore::percentText() const
{
    return percent_->text();
}

void MiniScore::redraw()
{
    const Share share = practice_.overall();
    percent_->setText(QString::number(share.percent()) + QStringLiteral("%"));
    // A count of zero gives an empty bar instead of dividing by zero. For example, 3 right of 4
    // gives 0.75.
    bar_->setFraction(share.count == 0 ? 0 : double(share.right) / share.count);
    setToolTip(QStringLiteral("Overall: %1 of %2 right. Show the sections.").arg(share.right).arg(share.count));
}

void MiniScore::paintEvent(QPaintEvent* event)
{
    // The hover ground is painted first, so the base class draws the percentage and bar on top of
    // it.
    if (hovering()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::ruleSoft());
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    BareButtonStyle::paintEvent(event);
}

// EditorTop

EditorTop::EditorTop(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), sidebarButton_(new SidebarButton(practice, QStringLiteral("Show the sections"))),
      miniScore_(new MiniScore(practice)), rule_(new Rule(Theme::rule(), 1, 16)),
      file_(textLabel({}, Theme::mono(12.5), Theme::ink2())),
      copy_(new CopyButton(QStringLiteral("Copy for Xcode"),
                           QStringLiteral("Copy the description, your code and a few tests as one file, to paste over "
                                          "main.swift in a new macOS Command Line Tool project and run with ") +
                               QKeySequence(QStringLiteral("Ctrl+R")).toString(QKeySequence::NativeText),
                           [this] { return round_ ? xcodeFile(round_->question(), round_->code()) : QString(); })),
      startOver_(new QuietButtonStyle(QStringLiteral("Start over"), 11.5))
{
    // 52 points tall whatever its contents.
    setFixedHeight(52);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    // The casts give the braced list one element type, since the members are different pointer
    // types.
    for (QWidget* item : {static_cast<QWidget*>(sidebarButton_), static_cast<QWidget*>(miniScore_), rule_,
                          static_cast<QWidget*>(file_), static_cast<QWidget*>(copy_), static_cast<QWidget*>(startOver_)})
        layout->addWidget(item, 0, Qt::AlignVCenter);
    // The trailing stretch keeps every item packed at the leading side.
    layout->addStretch();

    connect(startOver_, &QAbstractButton::clicked, this, [this] { practice_.startOver(); });
    connect(&practice_, &Practice::keptChanged, this, &EditorTop::redraw);
    redraw();
}

void EditorTop::setRound(Round* round)
{
    // `followRound` is given `redraw` and the round signals that change the file name or the Start
    // over button. The redraw here runs only when it returns true.
    if (followRound(this, round_, round, &EditorTop::redraw, &Round::codeChanged, &Round::questionChanged))
        redraw();
}

void EditorTop::redraw()
{
    const bool closed = !practice_.kept().sidebarOpen;
    // A closed sidebar leaves a 92-point lead, against 48 when open. Only then are the sidebar
    // button, the score and their rule shown.
    layout()->setContentsMargins(closed ? 92 : 48, 0, 14, 0);
    sidebarButton_->setVisible(closed);
    miniScore_->setVisible(closed);
    rule_->setVisible(closed);
    file_->setText(round_ ? round_->question().file : QString());
    // With no round, both the file name and Start over go away. Otherwise Start over shows only
    // while the code differs from the question's starter.
    startOver_->setVisible(round_ && round_->code() != round_->question().starter);
}

void EditorTop::mousePressEvent(QMouseEvent* event)
{
    // The empty ground moves the window, as a title bar would.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// AnswerCard

AnswerCard::AnswerCard(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice),
      copyChange_(new CopyButton(QStringLiteral("Copy the change"),
                                 QStringLiteral("Copy the marked lines, and what lies between them"),
                                 [this] {
                                     // The comparison is made again at click time, so the copy
                                     // reflects the code as it is then. No round, or no changed
                                     // section, copies an empty string.
                                     if (!round_)
                                         return QString();
                                     const Comparison compared = answerLines(round_->code(), round_->question().answer);
                                     return changedSection(compared.lines).value_or(QString());
                                 })),
      hide_(new QuietButtonStyle(QStringLiteral("Hide"), 11.5)), scroller_(new QScrollArea),
      code_(new SelectableCode({}, 18)), swatch_(new Swatch),
      verdict_(textLabel({}, Theme::font(QStringLiteral("Spectral-LightItalic"), 13.5), Theme::ink3()))
{
    hide_->setTrail(StyledButton::Beside{.text = QStringLiteral("esc"), .font = hide_->font(), .gap = 8, .color = Theme::ink3()});
    // Built here because it needs `code_`, which must already exist. `lines_` is always this
    // `AnswerLines`, which `redraw` relies on when it casts it.
    lines_ = new AnswerLines(code_);
    scroller_->setWidget(lines_);
    scroller_->setWidgetResizable(true);
    scroller_->setFrameStyle(QFrame::NoFrame);
    // All three backgrounds stay unfilled, so the card's own fill from `paintEvent` shows behind
    // the lines.
    scroller_->viewport()->setAutoFillBackground(false);
    scroller_->setAutoFillBackground(false);
    lines_->setAutoFillBackground(false);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 10, 12, 8);
    header->setSpacing(4);
    header->addWidget(new SmallCaps(QStringLiteral("The answer"), 11, Theme::Caps::medium, 0.22, Theme::ink()));
    header->addWidget(copyChange_);
    header->addStretch();
    header->addWidget(hide_);

    auto* verdictRow = new QHBoxLayout;
    verdictRow->setContentsMargins(18, 10, 18, 12);
    verdictRow->setSpacing(8);
    verdictRow->addWidget(swatch_, 0, Qt::AlignVCenter);
    verdictRow->addWidget(verdict_, 1);

    auto* column = new QVBoxLayout(this);
    // One point in on each side keeps the children off the border that `paintEvent` draws.
    column->setContentsMargins(1, 1, 1, 1); // inside the border
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(scroller_);
    column->addWidget(new Rule(Theme::ruleSoft(), 0, 1));
    column->addLayout(verdictRow);

    // Hiding goes through `Practice`, which changes the round's `showsAnswer`. The card then
    // follows through its signals.
    connect(hide_, &QAbstractButton::clicked, this, [this] { practice_.look(false); });
}

void AnswerCard::setRound(Round* round)
{
    // Also follows `showsAnswerChanged`, since `redraw` draws nothing while the answer is hidden.
    if (followRound(this, round_, round, &AnswerCard::redraw, &Round::codeChanged, &Round::questionChanged,
                    &Round::showsAnswerChanged))
        redraw();
}

void AnswerCard::setRoom(int room)
{
    // Same room, no redraw: `EditorColumn::place()` calls this on every layout pass.
    if (room_ == room)
        return;
    room_ = room;
    redraw();
}

int AnswerCard::scrollerHeight(int room, int needed)
{
    // The floor of 60 wins over the ceiling of room − 90 once room is under 150. For example, room
    // 300 with 400 needed gives 210, and room 100 gives 60.
    return qMax(qMin(room - 90, needed), 60);
}

void AnswerCard::redraw()
{
    // Leaving the card untouched while hidden lets it keep its last lines as it fades out.
    if (!round_ || !round_->showsAnswer())
        return; // nothing of a hidden card is drawn
    const Comparison compared = answerLines(round_->code(), round_->question().answer);
    marks_.clear();
    QStringList texts;
    // Builds one mark and one text per compared line, so `marks_` and the code's lines stay the
    // same length and order.
    for (const ComparedLine& line : compared.lines) {
        marks_.append(line.marked);
        texts.append(line.text);
    }
    // When no line is marked, both Copy the change and the swatch are hidden.
    const bool marked = marks_.contains(true);
    code_->setText(texts.join(u'\n'));
    static_cast<AnswerLines*>(lines_)->setMarks(marks_);
    copyChange_->setVisible(marked);
    swatch_->setVisible(marked);
    verdict_->setText(::verdict(compared));
    // Computes rows × 21 plus 2 points: 10 lines need 212.
    const int needed = int(marks_.size()) * rowHeight + 2;
    scroller_->setFixedHeight(scrollerHeight(room_, needed));
    // Asks the parent to read `sizeHint` again, since the scroller's fixed height changed.
    updateGeometry();
}

QSize AnswerCard::sizeHint() const
{
    // The width is always 400, and the height comes from the layout, which includes the scroller's
    // fixed height.
    return QSize(400, layout()->sizeHint().height());
}

void AnswerCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::card()); // its shadow lies on the veil beneath
    painter.setPen(QPen(Theme::ruleStrong(), 1));
    painter.setBrush(Qt::NoBrush);
    // Moving in half a point puts the 1-point border on whole pixels inside the card.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// EditorBar

EditorBar::EditorBar(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), answer_(new QuietButtonStyle(QStringLiteral("Show answer"), 11.5)),
      price_(textLabel({}, Theme::font(QStringLiteral("Spectral-LightItalic"), 13.5), Theme::ink3())),
      back_(new QuietButtonStyle(QStringLiteral("Back"), 11.5)),
      submitAgain_(new QuietButtonStyle(QStringLiteral("Submit again"), 11.5)),
      nextMain_(new MainButtonStyle(QStringLiteral("Next question"))),
      nextOrSkip_(new QuietButtonStyle(QStringLiteral("Skip"), 11.5)),
      submit_(new MainButtonStyle(QStringLiteral("Submit")))
{
    answer_->setLead(eye());
    back_->setLead(arrow(QStringLiteral("←"), 10, 7));
    submitAgain_->setTrail(chord(11, 7));
    nextMain_->setTrail(arrow(QStringLiteral("→"), 11, 8));
    nextOrSkip_->setTrail(arrow(QStringLiteral("→"), 10, 8));
    submit_->setTrail(chord(12, 11));

    // The two groups are children placed by `place()`, not by a layout, so they can sit on one
    // line or two.
    answerGroup_ = row({answer_, price_}, 6, this);
    wayOn_ = row({back_, submitAgain_, nextMain_, nextOrSkip_, submit_}, 6, this);
    back_->setToolTip(QStringLiteral("The question before this one"));

    connect(answer_, &QAbstractButton::clicked, this, [this] { practice_.look(); });
    connect(back_, &QAbstractButton::clicked, this, [this] { practice_.back(); });
    // Submit again and Submit make the same call, as do the two Next buttons. Only one of each
    // pair is visible at a time.
    connect(submitAgain_, &QAbstractButton::clicked, this, [this] { practice_.submit(); });
    connect(submit_, &QAbstractButton::clicked, this, [this] { practice_.submit(); });
    connect(nextMain_, &QAbstractButton::clicked, this, [this] { practice_.next(); });
    connect(nextOrSkip_, &QAbstractButton::clicked, this, [this] { practice_.next(); });
    connect(&practice_, &Practice::keptChanged, this, &EditorBar::redraw);
    connect(&practice_, &Practice::trailChanged, this, &EditorBar::redraw);
    connect(&practice_, &Practice::atChanged, this, &EditorBar::redraw);
    connect(&practice_, &Practice::bankChanged, this, &EditorBar::redraw);
    redraw();
}

QString EditorBar::submitChord()
{
    // Built from text, so Qt writes the chord as this platform names it.
    return QKeySequence(QStringLiteral("Ctrl+Return")).toString(QKeySequence::NativeText);
}

std::optional<QString> EditorBar::price(const Round& round, bool inScore)
{
    // Nothing is priced when the round is already spoiled or clean, or when the answer is already
    // showing.
    if (round.spoiled() || round.clean() || round.showsAnswer())
        return std::nullopt;
    // A question already counted right is priced as leaving the score. Any other is priced as the
    // round no longer counting.
    return inScore ? QStringLiteral("takes it out of your score") : QStringLiteral("and this round will not count");
}

void EditorBar::setRound(Round* round)
{
    if (followRound(this, round_, round, &EditorBar::redraw, &Round::phaseChanged, &Round::showsAnswerChanged,
                    &Round::spoiledChanged, &Round::cleanChanged, &Round::triesChanged, &Round::questionChanged))
        redraw();
}

void EditorBar::redraw()
{
    Round* round = round_;
    const bool shows = round && round->showsAnswer();
    // Without a round, the phase is idle, nothing shows and no price is given.
    const Phase phase = round ? round->phase() : Phase::idle;
    const bool passed = phase == Phase::passed;
    const QString hideToSubmit = QStringLiteral("Hide the answer to submit");

    answer_->setText(shows ? QStringLiteral("Hide answer") : QStringLiteral("Show answer"));
    const std::optional<QString> cost = round ? price(*round, practice_.isRight(round->question().id)) : std::nullopt;
    price_->setText(cost.value_or(QString()));
    price_->setVisible(cost.has_value());

    back_->setEnabled(practice_.canGoBack());

    // A passed round swaps Submit and Skip for Submit again and Next. Exactly one pair is visible
    // in any phase.
    submitAgain_->setVisible(passed);
    submitAgain_->setEnabled(practice_.canSubmit());
    submitAgain_->setToolTip(shows ? hideToSubmit
                                   : QStringLiteral("Try another answer (%1). It is practice: the score stays as it is.")
                                         .arg(submitChord()));
    nextMain_->setVisible(passed);
    nextMain_->setText(practice_.track() ? QStringLiteral("Next step") : QStringLiteral("Next question"));

    nextOrSkip_->setVisible(!passed);
    // After a try, or once spoiled, the quiet button reads Next instead of Skip.
    const bool ran = round && (round->tries() > 0 || round->spoiled());
    nextOrSkip_->setText(ran ? QStringLiteral("Next") : QStringLiteral("Skip"));

    submit_->setVisible(!passed);
    const bool running = phase == Phase::running;
    submit_->setText(running ? QStringLiteral("Running…") : QStringLiteral("Submit"));
    // Submit is disabled while the run is going and while the answer shows, and the tooltip then
    // says why.
    submit_->setEnabled(!running && !shows);
    submit_->setToolTip(shows ? hideToSubmit : QStringLiteral("Submit (%1)").arg(submitChord()));

    // Invalidating and resizing each group makes its `sizeHint` reflect the new texts and
    // visibility before `place()` reads it.
    for (QWidget* group : {answerGroup_, wayOn_}) {
        group->layout()->invalidate();
        group->adjustSize();
    }
    updateGeometry();
    place();
}

bool EditorBar::wraps(int width) const
{
    // Uses 14 points of lead, 18 of trail and an 8-point gap between the groups. With groups 200
    // and 300 wide, the line wraps below a width of 540.
    return answerGroup_->sizeHint().width() + 8 + wayOn_->sizeHint().width() > width - 14 - 18;
}

int EditorBar::heightForWidth(int width) const
{
    const int first = answerGroup_->sizeHint().height();
    const int second = wayOn_->sizeHint().height();
    // Wrapped rows stack 4 points apart, and unwrapped ones take the taller row.
    const int rows = wraps(width) ? first + 4 + second : qMax(first, second);
    // Has 12 points above and below, never under 76. With two 30-point rows that is 76 unwrapped
    // and 12 + 64 + 12 = 88 wrapped.
    return qMax(76, 12 + rows + 12);
}

QSize EditorBar::sizeHint() const
{
    // The width at which both groups just fit on one line. At it, `wraps` compares sum + 8 against
    // sum + 8 and stays false.
    const int width = 14 + answerGroup_->sizeHint().width() + 8 + wayOn_->sizeHint().width() + 18;
    return QSize(width, heightForWidth(width));
}

QSize EditorBar::minimumSizeHint() const
{
    // A zero width lets the bar shrink freely, since the groups wrap instead of needing room.
    return QSize(0, 76);
}

void EditorBar::resizeEvent(QResizeEvent*)
{
    place();
}

void EditorBar::place()
{
    const QSize answer = answerGroup_->sizeHint();
    const QSize wayOn = wayOn_->sizeHint();
    const int right = width() - 18;
    if (wraps(width())) {
        // When wrapped, the answer group keeps the first row at the left, and the way-on group
        // goes 4 points under it, flush right.
        answerGroup_->setGeometry(14, 12, answer.width(), answer.height());
        wayOn_->setGeometry(right - wayOn.width(), 12 + answer.height() + 4, wayOn.width(), wayOn.height());
        return;
    }
    const int rowHeight = qMax(answer.height(), wayOn.height());
    // On one line, each group is centred in the taller of the two heights.
    answerGroup_->setGeometry(14, 12 + (rowHeight - answer.height()) / 2, answer.width(), answer.height());
    wayOn_->setGeometry(right - wayOn.width(), 12 + (rowHeight - wayOn.height()) / 2, wayOn.width(), wayOn.height());
}

void EditorBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::editor());
    // A 1-point rule along the top parts the bar from the editor.
    painter.fillRect(QRect(0, 0, width(), 1), Theme::rule());
}

// EditorColumn

EditorColumn::EditorColumn(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), top_(new EditorTop(practice, this)), editor_(new CodeEditor(this)),
      veil_(new Veil(this)), card_(new AnswerCard(practice, this)), cardOpacity_(new QGraphicsOpacityEffect(this)),
      answer_(new Spring(0.25, 0, this))
{
    // Both stay hidden until a round shows its answer. `reveal` shows them and hides them again.
    veil_->hide();
    card_->hide();
    // The effect fades the whole card with its children, following the spring's value.
    card_->setGraphicsEffect(cardOpacity_);
    connect(answer_, &Spring::valueChanged, this, &EditorColumn::reveal);
    editor_->onEscape = [this] { practice_.escape(); };
    // Edits are dropped when no round is set.
    connect(editor_, &CodeEditor::edited, this, [this](const QString& text) {
        if (round_)
            round_->setCode(text);
    });
}

void EditorColumn::setRound(Round* round)
{
    // Returns early when `followRound` reports no change, so the top bar, card and spring are left
    // as they are.
    if (!followRound(this, round_, round, &EditorColumn::redraw, &Round::codeChanged))
        return;
    if (round_) {
        // Kept apart from `followRound` because showing or hiding the answer is animated. The
        // spring moves towards 1 or 0 instead of jumping.
        connect(round_, &Round::showsAnswerChanged, this, [this] {
            answer_->moveTo(round_->showsAnswer() ? 1 : 0);
            reveal(answer_->value()); // the spring may already stand at its target
            redraw();
        });
    }
    // These two receive the round only after it is followed here.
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
    // The third argument is false while the answer shows.
    editor_->refresh(round_->code(), round_->id(), !shows);
    if (shows) {
        veil_->show();
        card_->show();
        // Raised in this order so the card sits over the veil and the veil over the editor. Hiding
        // is left to `reveal` once the fade ends.
        veil_->raise();
        card_->raise();
    }
    place();
}

void EditorColumn::reveal(double shown)
{
    // The veil's fill and shadow fade with the card.
    static_cast<Veil*>(veil_)->setShown(shown);
    cardOpacity_->setOpacity(shown);
    // Gone once fully out; while it fades the card keeps the lines it last showed.
    const bool out = shown <= 0 && !(round_ && round_->showsAnswer());
    veil_->setVisible(!out);
    card_->setVisible(!out);
    // Places again because the card's slide depends on the spring's value.
    place();
}

void EditorColumn::resizeEvent(QResizeEvent*)
{
    place();
}

void EditorColumn::place()
{
    top_->setGeometry(0, 0, width(), top_->height());
    // The area under the top bar has a height that never goes below zero. The veil covers exactly
    // what the editor covers.
    const QRect area(0, top_->height(), width(), qMax(0, height() - top_->height()));
    editor_->setGeometry(area);
    veil_->setGeometry(area);
    // A hidden card needs no room, size or shadow.
    if (!card_->isVisible())
        return;
    // Keeps 16 points back from the area's height for the card's room.
    card_->setRoom(area.height() - 16);
    // The card is as tall as it asks, but never more than the area less 2 points.
    const int cardHeight = qMin(card_->sizeHint().height(), qMax(0, area.height() - 2));
    // A value of 0 gives −10, 0.5 gives −5, and 1 gives 0, so the card drops into place as it
    // appears.
    const int slide = int(std::round((1 - answer_->value()) * -10)); // enters from 10 points above
    // The card is inset 14 points at each side and 2 below the top bar.
    card_->setGeometry(area.left() + 14, area.top() + 2 + slide, qMax(0, area.width() - 28), cardHeight);
    // The veil paints in its own coordinates, which start at the area's top-left.
    static_cast<Veil*>(veil_)->setCard(card_->geometry().translated(-area.topLeft()));
}

void EditorColumn::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::editor());
}

// Grip

Grip::Grip(Practice& practice, QWidget* work, QWidget* parent) : QWidget(parent), practice_(practice), work_(work)
{
    // A fixed 13-point strip with the horizontal resize cursor.
    setFixedWidth(thickness);
    setCursor(Qt::SplitHCursor);
    setToolTip(QStringLiteral("Drag to make the views wider or narrower. Double-click to put it back."));
    setAccessibleName(QStringLiteral("How wide the views are"));
}

void Grip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = thickness / 2.0;
    // When hovered or dragged, a 1-point line runs down the middle and the capsule grows from 30
    // to 44 points.
    if (lit())
        painter.fillRect(QRectF(middle - 0.5, 0, 1, height()), Theme::ink3());
    const qreal capsule = lit() ? 44 : 30;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit() ? Theme::ink() : Theme::ink4());
    // The capsule is 3 points wide, centred on the strip both across and down.
    painter.drawRoundedRect(QRectF(middle - 1.5, (height() - capsule) / 2, 3, capsule), 1.5, 1.5);
}

void Grip::enterEvent(QEnterEvent*)
{
    hovering_ = true;
    update();
}

void Grip::leaveEvent(QEvent*)
{
    hovering_ = false;
    update();
}

void Grip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    // Records the press in the work area's coordinates. Dragging only starts on a later move.
    pressedAt_ = work_->mapFromGlobal(event->globalPosition());
}

void Grip::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only while pressed, and not after a double-click until the button is released.
    if (!pressed_ || doubled_)
        return;
    const QPointF at = work_->mapFromGlobal(event->globalPosition());
    // Any move of a point or more starts the drag. Once started, every move updates the width.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < 1)
        return;
    dragging_ = true;
    update();
    const double total = work_->width();
    // The pane width is the distance from the pointer to the work area's right edge: with a work
    // area 1200 wide and the pointer at 800, it is 400.
    practice_.setPaneWidth(total - at.x(), total);
}

void Grip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Pressing and double-click state both end with the release. `dragEnded` is called only when a
    // drag actually happened.
    pressed_ = false;
    doubled_ = false;
    if (!dragging_)
        return;
    dragging_ = false;
    update();
    practice_.dragEnded();
}

void Grip::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The default `mouseDoubleClickEvent` would forward this press to `mousePressEvent`; the
    // override does not.
    doubled_ = true; // the second press is no drag
    // Passes no width, with the work area's width as the total, and ends the change as a finished
    // drag.
    practice_.setPaneWidth(std::nullopt, work_->width());
    practice_.dragEnded();
}
