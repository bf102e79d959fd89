#include "ui/views-column.h"

#include "bank/bank.h"
#include "engine/practice.h"
#include "engine/round.h"
#include "grader/grade.h"
#include "ui/description-view.h"
#include "ui/follow-round.h"
#include "ui/pieces.h"
#include "ui/spring.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QString withoutFullStops(QString text)
{
    while (text.startsWith(u'.'))
        text.remove(0, 1);
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

bool ended(Phase phase)
{
    return phase == Phase::passed || phase == Phase::failed;
}

QString html(const QList<ScoreLine::Run>& runs)
{
    QString out;
    for (const ScoreLine::Run& run : runs)
        out += QString("<span style=\"color:%1;%2\">%3</span>")
                   .arg(run.color.name(), run.medium ? " font-weight:500;" : "", run.text.toHtmlEscaped());
    return "<span style=\"white-space:pre\">" + out + "</span>";
}

} // namespace

// Output

Output::Output(QWidget* parent)
    : QWidget(parent), caption_(new Caption("Output", std::nullopt, this)), hollow_(new Hollow("", this)),
      console_(new Console({}, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    column->addWidget(caption_);
    column->addWidget(hollow_);
    column->addWidget(console_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    redraw();
}

std::optional<QString> Output::note(const Round& round)
{
    if (!ended(round.phase()) || !round.grade())
        return std::nullopt;
    return withoutFullStops(round.grade()->summary);
}

Output::Body Output::body(const Round& round)
{
    const std::optional<Grade>& grade = round.grade();
    switch (round.phase()) {
    case Phase::idle: return {"Submit, and the checks run on your code.", {}};
    case Phase::running: return {"Compiling and running…", {}};
    case Phase::passed:
        if (grade && !grade->details.isEmpty())
            return {std::nullopt, grade->details};
        return {std::nullopt, {grade ? grade->summary : QString()}};
    case Phase::failed: return {std::nullopt, grade ? printedLines(grade->details) : QStringList()};
    }
    return {};
}

void Output::setRound(Round* round)
{
    followRound(this, round_, round, &Output::redraw, &Round::phaseChanged, &Round::gradeChanged);
    redraw();
}

void Output::redraw()
{
    const Body shown = round_ ? body(*round_) : Body{"Submit, and the checks run on your code.", {}};
    caption_->setNote(round_ ? note(*round_) : std::nullopt);
    hollow_->setVisible(shown.hollow.has_value());
    console_->setVisible(!shown.hollow);
    if (shown.hollow)
        hollow_->setText(*shown.hollow);
    else
        console_->setLines(shown.lines);
}

// ScoreLine

ScoreLine::ScoreLine(QWidget* parent)
    : QWidget(parent), words_(new QWidget(this)), opacity_(new QGraphicsOpacityEffect(words_)),
      fade_(new Spring(0.3, 1, this)), star_(new Star(false, Theme::ink3(), this)),
      head_(textLabel({}, Theme::tracked(Theme::font("SpectralSC-SemiBold", 12.5), 2.5), Theme::ink(), this)),
      tail_(textLabel({}, Theme::font("Spectral-Italic", 15), Theme::ink2(), this)),
      detail_(textLabel({}, Theme::font("Spectral-Regular", 14.5), Theme::ink2(), this)), movesRow_(new QWidget(this)),
      topicMove_(textLabel({}, Theme::font("Spectral-Regular", 14.5), Theme::ink2(), movesRow_)),
      overallMove_(textLabel({}, Theme::font("Spectral-Regular", 14.5), Theme::ink2(), movesRow_))
{
    star_->setFixedSize(11, 11);
    detail_->setWordWrap(true);

    // The first row sits on one baseline: each item's foot is lifted by its own descent, the
    // star's by 1 point.
    const qreal headDescent = QFontMetricsF(head_->font()).descent();
    const qreal tailDescent = QFontMetricsF(tail_->font()).descent();
    const qreal foot = qMax(headDescent, tailDescent);
    head_->setContentsMargins(0, 0, 0, qRound(foot - headDescent));
    tail_->setContentsMargins(0, 0, 0, qRound(foot - tailDescent));
    auto* starBox = new QWidget(this);
    auto* starLayout = new QVBoxLayout(starBox);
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
    column->addStretch();
    column->addLayout(first);
    column->addWidget(detail_);
    column->addWidget(movesRow_);
    column->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(words_);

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
    if (!event) {
        if (has)
            return {"In your score", std::nullopt, "A miss, or a look at the answer, takes it out."};
        return {"Not in your score yet", std::nullopt, "Right on the first try puts it in."};
    }
    const QString memory = "Hide it and write it from memory.";
    switch (*event) {
    case ScoreEvent::gained:
        return {"Right", "now in your score",
                round.grade() ? std::optional<QString>(round.grade()->summary) : std::nullopt};
    case ScoreEvent::kept:
        return {"Right again", "still in your score", "It was already in, so the bars stay where they are."};
    case ScoreEvent::late: {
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
    return {};
}

QList<ScoreLine::Run> ScoreLine::moveText(const QString& label, int before, int after)
{
    return {{label + "  ", Theme::ink2()},
            {QString::number(before) + "% →", Theme::ink3()},
            {" ", Theme::ink3()},
            {QString::number(after) + "%", Theme::ink(), true}};
}

void ScoreLine::setRound(Round* round)
{
    if (followRound(this, round_, round, &ScoreLine::redraw, &Round::eventChanged, &Round::moveChanged,
                    &Round::gradeChanged, &Round::spoiledChanged, &Round::questionChanged)
        && round)
        connect(round, &Round::eventChanged, this, &ScoreLine::eventChanged);
    fade_->jumpTo(1); // another round shows its line at once
    redraw();
}

void ScoreLine::setHas(bool has)
{
    if (has == has_)
        return;
    has_ = has;
    redraw();
}

void ScoreLine::redraw()
{
    star_->setFilled(has_);
    star_->setColor(has_ ? Theme::accent() : Theme::ink3());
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
    painter.fillRect(QRect(0, 0, 1, height()), Theme::rule());
    painter.fillRect(QRect(0, 0, width(), 1), Theme::rule());
}

// BriefHeader

BriefHeader::BriefHeader(QWidget* parent)
    : QWidget(parent), group_(new SmallCaps("", 11, Theme::Caps::medium, 0.2, Theme::ink3(), this)),
      lesson_(new SmallCaps("", 11, Theme::Caps::medium, 0.2, Theme::ink3(), this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BriefHeader::setTexts(const QString& group, const QString& lesson)
{
    group_->setText(group);
    lesson_->setText(lesson);
    updateGeometry();
    resizeEvent(nullptr);
}

bool BriefHeader::stacks(int width) const
{
    return group_->sizeHint().width() + 14 + lesson_->sizeHint().width() > width;
}

int BriefHeader::heightForWidth(int width) const
{
    const int line = group_->sizeHint().height();
    return stacks(width) ? 2 * line + 2 : line;
}

QSize BriefHeader::sizeHint() const
{
    const int width = group_->sizeHint().width() + 14 + lesson_->sizeHint().width();
    return QSize(width, heightForWidth(width));
}

QSize BriefHeader::minimumSizeHint() const
{
    const int width = qMax(group_->sizeHint().width(), lesson_->sizeHint().width());
    return QSize(width, heightForWidth(width));
}

void BriefHeader::resizeEvent(QResizeEvent*)
{
    const QSize group = group_->sizeHint(), lesson = lesson_->sizeHint();
    group_->setGeometry(QRect(QPoint(0, 0), group));
    if (stacks(width()))
        lesson_->setGeometry(QRect(QPoint(0, group.height() + 2), lesson));
    else
        lesson_->setGeometry(QRect(QPoint(width() - lesson.width(), 0), lesson));
}

// Brief

Brief::Brief(QWidget* parent)
    : QWidget(parent), header_(new BriefHeader(this)),
      title_(textLabel({}, Theme::tracked(Theme::font("SpectralSC-Medium", 29), 1.015), Theme::ink(), this)),
      column_(new QVBoxLayout(this))
{
    title_->setWordWrap(true);
    title_->setContentsMargins(0, 15, 0, 10);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(header_);
    column_->addWidget(title_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

QString Brief::groupText(const Bank& bank, const Question& question)
{
    const Bank::Topic* topic = bank.topic(question.topic);
    const Bank::Group* group = topic ? bank.group(topic->group) : nullptr;
    return group ? group->name : QString();
}

QString Brief::lessonText(const Bank& bank, const Question& question)
{
    return "Lesson " + bank.lessonShown(question) + " · " + (question.level == Level::easy ? "Easy" : "Medium");
}

void Brief::setQuestion(const Bank& bank, const Question& question)
{
    header_->setTexts(groupText(bank, question), lessonText(bank, question));
    title_->setText(question.title);
}

void Brief::setTrackLine(QWidget* line)
{
    if (line)
        line->setContentsMargins(0, 0, 0, 14);
    replace(trackLine_, line, 2);
}

void Brief::setDescription(QWidget* description)
{
    replace(description_, description, trackLine_ ? 3 : 2);
}

void Brief::replace(QWidget*& slot, QWidget* widget, int index)
{
    delete slot;
    slot = widget;
    if (widget)
        column_->insertWidget(index, widget);
}

// ViewsColumn

ViewsColumn::ViewsColumn(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), scroller_(new QScrollArea(this)), brief_(new Brief),
      output_(new Output), scroll_(new Spring(0.4, 0, this))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(30, 16, 30, 28);
    column->setSpacing(26);
    column->addWidget(brief_);
    column->addWidget(output_);
    column->addStretch();

    scroller_->setWidget(content);
    scroller_->setWidgetResizable(true);
    scroller_->setFrameStyle(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0); // the rule down the leading edge stays in sight
    layout->addWidget(scroller_);

    connect(scroll_, &Spring::valueChanged, this, [this](double y) { scroller_->verticalScrollBar()->setValue(qRound(y)); });
    connect(&practice_, &Practice::roundChanged, this, &ViewsColumn::showRound);
    connect(&practice_, &Practice::bankChanged, this, &ViewsColumn::showRound);
    showRound();
}

bool ViewsColumn::scrolling() const
{
    return scroll_->moving();
}

void ViewsColumn::showRound()
{
    Round* round = practice_.round();
    // The output follows the round first: when a run ends it redraws before this column
    // scrolls to it.
    output_->setRound(round);
    const bool another = followRound(this, round_, round, &ViewsColumn::phaseChanged, &Round::phaseChanged);
    if (round) {
        brief_->setQuestion(practice_.bank(), round->question());
        brief_->setDescription(new Description(round->question().prompt, 17, std::nullopt, &practice_));
    }
    if (!another)
        return;
    // Another round opens at its top, at once.
    scroll_->jumpTo(0);
    scroller_->verticalScrollBar()->setValue(0);
}

void ViewsColumn::phaseChanged()
{
    if (!round_ || !ended(round_->phase()))
        return;
    // Bring the output's foot to the bottom of the visible part. The new lines are laid out
    // first, so that the foot is where it will be drawn.
    QWidget* content = scroller_->widget();
    const int width = scroller_->viewport()->width();
    content->layout()->invalidate();
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    content->resize(width, qMax(needed, scroller_->viewport()->height()));
    content->layout()->activate();
    QScrollBar* bar = scroller_->verticalScrollBar();
    bar->setRange(0, content->height() - scroller_->viewport()->height());
    const int foot = output_->geometry().bottom() + 1;
    const int target = qBound(0, foot - scroller_->viewport()->height(), bar->maximum());
    scroll_->jumpTo(bar->value());
    scroll_->moveTo(target);
}

void ViewsColumn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::paper());
    painter.fillRect(QRect(0, 0, 1, height()), Theme::rule());
}
