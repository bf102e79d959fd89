/*
 * Builds the sheet for one subject: a head, a caption and a scrolled QuestionList of that
 * subject's questions. contents reads the bank for the subject's kind and gives its title, share,
 * parts and waiting names. redraw turns those parts into blocks of rows with their status, and it
 * runs again whenever the bank, the kept score, what was seen or the round changes. The sheet owns
 * which rows are open and which answers are shown, and it passes each set to the list whenever it
 * changes. The list's signals come back here to toggle rows and show answers, or go straight to
 * Practice to open a question.
 */
#include "ui/sheet/question-sheet.h"

#include "engine/practice.h"
#include "engine/round.h"
#include "ui/follow-kept.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/sheet/question-list.h"
#include "ui/sheet/sheet-head.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int side = 32;     // the head's and caption's inset from the sheet's edges
constexpr int listSide = 24; // the list's: its rows reach a little further than the text
constexpr int sightMargin = 8; // kept in view around what the keyboard goes to

using Kind = SheetSubject::Kind;

// A lesson as a block of the sheet.
Bank::Topic block(const Bank::Lesson& lesson, const QString& name)
{
    // Wraps a lesson in the same form a topic has, so redraw treats lessons and topics alike.
    return Bank::Topic{lesson.id, name, lesson.section, lesson.questions};
}

// The table with nothing found: what the kind names alone, empty where the bank would answer.
QuestionSheet::Contents nothing(Kind kind)
{
    // Only group and section subjects get section heads, and only they are labelled "Section"
    // above the title; every other field stays empty.
    QuestionSheet::Contents contents;
    contents.heads = kind == Kind::group || kind == Kind::section;
    if (contents.heads)
        contents.over = QStringLiteral("Section");
    return contents;
}

} // namespace

QuestionSheet::QuestionSheet(Practice& practice, const SheetSubject& subject, QWidget* parent)
    : QWidget(parent), practice_(practice), subject_(subject), head_(new SheetHead),
      caption_(textLabel(QStringLiteral("Click a question to see all of it, and its answer."),
                         Theme::noteFont(), Theme::ink3())),
      scroller_(new QScrollArea), list_(new QuestionList)
{
    // The subject's own question starts out open.
    if (subject.open)
        open_.insert(*subject.open);
    setFixedWidth(width);
    caption_->setObjectName(QStringLiteral("caption"));

    scroller_->setWidget(list_);
    // The list takes the viewport's width, and its heightForWidth then sets how tall it is.
    scroller_->setWidgetResizable(true);
    scroller_->setFrameStyle(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the list fills its background, so the card colour painted by
    // paintEvent shows through both.
    scroller_->viewport()->setAutoFillBackground(false);
    // The list is the keyboard's stop; the scroller follows it.
    scroller_->setFocusPolicy(Qt::NoFocus);
    list_->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 22, 0, 0);
    column->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(side, 0, side, 0);
    top->setSpacing(14);
    top->addWidget(head_);
    top->addWidget(caption_);
    column->addLayout(top);
    column->addSpacing(14);
    auto* rows = new QHBoxLayout;
    rows->setContentsMargins(listSide, 0, listSide, 0);
    rows->addWidget(scroller_);
    column->addLayout(rows, 1);

    connect(head_, &SheetHead::done, this, &QuestionSheet::done);
    connect(list_, &QuestionList::toggled, this, &QuestionSheet::toggle);
    connect(list_, &QuestionList::answerAsked, this, &QuestionSheet::showAnswer);
    connect(list_, &QuestionList::openAsked, &practice_, &Practice::open);
    connect(list_, &QuestionList::sightAsked, this, [this](const QRect& rect) {
        // The vertical margin is half the rect's height plus sightMargin, so the whole rect and 8
        // px on each side come into view: a 50 px row gets a 33 px margin around its centre.
        scroller_->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height() / 2 + sightMargin);
    });
    connect(&practice_, &Practice::bankChanged, this, &QuestionSheet::redraw);
    followKept(this, practice_, &QuestionSheet::redraw, &Kept::right, &Kept::seen);
    connect(&practice_, &Practice::roundChanged, this, &QuestionSheet::redraw);
    // The list has no blocks yet at this point, so no details are built; they appear when redraw
    // sets the blocks.
    list_->setOpen(open_);
    redraw();
}

QuestionSheet::Contents QuestionSheet::contents(const Practice& practice, const SheetSubject& subject)
{
    const Bank& bank = practice.bank();
    // Starting from nothing means a subject the bank no longer holds gives an empty sheet that
    // still has its kind's heads.
    Contents contents = nothing(subject.kind);
    switch (subject.kind) {
    case Kind::group:
        if (const Bank::Group* group = bank.group(subject.id)) {
            contents.parts = group->topics;
            for (const Bank::Topic& topic : group->waiting())
                contents.waiting.append(topic.name);
            contents.share = practice.shareGroup(group->id);
            contents.title = group->name;
        }
        return contents;
    case Kind::topic:
        if (const Bank::Topic* topic = bank.topic(subject.id)) {
            contents.parts = {*topic};
            contents.share = practice.shareTopic(topic->id);
            contents.title = topic->name;
            const Bank::Group* group = bank.group(topic->group);
            // Without a known group, nothing is shown above the title.
            contents.over = group ? group->name : QString();
        }
        return contents;
    case Kind::section:
        if (const Bank::Section* section = bank.section(subject.id)) {
            for (const Bank::Lesson& lesson : section->live())
                contents.parts.append(block(lesson, lesson.shown + QStringLiteral("  ") + lesson.title));
            for (const Bank::Lesson& lesson : section->waiting())
                contents.waiting.append(lesson.shown + QStringLiteral(" ") + lesson.title);
            contents.share = practice.shareSection(section->id);
            contents.title = section->label;
        }
        return contents;
    case Kind::lesson:
        if (const Bank::Lesson* lesson = bank.lesson(subject.id)) {
            contents.parts = {block(*lesson, lesson->title)};
            contents.share = practice.shareLesson(lesson->id);
            contents.title = lesson->title;
            const Bank::Section* section = bank.section(lesson->section);
            contents.over = QStringLiteral("Lesson ") + lesson->shown + QStringLiteral(" · ")
                + (section ? section->label : QString());
        }
        return contents;
    }
    // Each kind returns inside the switch, so control never gets here.
    Q_UNREACHABLE();
}

// Follows the bank, the score, what was seen and the question on screen. Parts without
// questions draw no block: the foot names them.
void QuestionSheet::redraw()
{
    const Contents now = contents(practice_, subject_);
    head_->setContents(now.over, now.title, now.share);

    const Bank& bank = practice_.bank();
    const Kept& kept = practice_.kept();
    const Round* round = practice_.round();
    // The id of the question the current round shows, if there is a round.
    const QString onScreen = round ? round->question().id : QString();
    QList<QuestionList::Block> blocks;
    for (const Bank::Topic& part : now.parts) {
        if (part.questions.isEmpty())
            continue;
        QuestionList::Block block;
        // Heads are drawn only for the kinds that nothing marks, and each head shows the share of
        // its own part's questions.
        if (now.heads)
            block.head = SectionHead{part.name, practice_.share(part.questions)};
        block.rows.reserve(part.questions.size());
        for (const Question& question : part.questions) {
            const bool inScore = kept.right.contains(question.id);
            block.rows.append(QuestionRow{
                question, QuestionRow::lessonLineOf(bank.lessonShown(question), question.level),
                QuestionRow::statusOf(question.id == onScreen, inScore, kept.seen.value(question.id) > 0), inScore});
        }
        blocks.append(block);
    }
    // The caption tells the reader to click a question, so it is hidden when there are no rows to
    // click.
    caption_->setVisible(!blocks.isEmpty());
    // setBlocks ignores equal blocks and waiting names, so a redraw that changes nothing does no
    // layout.
    list_->setBlocks(blocks, WaitingNames{now.waiting});
}

void QuestionSheet::toggle(const QString& id)
{
    // remove gives false when the id was not open, so a single call either closes the row or opens
    // it.
    if (!open_.remove(id))
        open_.insert(id);
    list_->setOpen(open_);
}

// Showing costs what a look costs by the rules, once the answer is on the sheet; hiding only
// takes it off.
void QuestionSheet::showAnswer(const QString& id, bool show)
{
    if (show) {
        // The shown set reaches the list before revealInSheet is called.
        shown_.insert(id);
        list_->setShown(shown_);
        practice_.revealInSheet(id);
    } else {
        // Hiding an answer makes no call to practice_.
        shown_.remove(id);
        list_->setShown(shown_);
    }
}

// The first time the sheet shows, in the window it is shown in, the list takes the keyboard
// and the subject's open question is brought into sight.
void QuestionSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // placed_ turns true on the first show, so the focus and scroll happen only once and later
    // shows leave them as they are.
    if (std::exchange(placed_, true))
        return;
    list_->setFocus();
    if (!subject_.open)
        return;
    // rowRect is empty when no row holds the question, and then nothing scrolls; otherwise the
    // row's top goes to the top of the view.
    const QRect row = list_->rowRect(*subject_.open);
    if (!row.isEmpty())
        scroller_->verticalScrollBar()->setValue(row.top());
}

void QuestionSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::card());
}
