/*
 * Builds the panel shown under an open question: its description, the starter code in a
 * sideways-scrolling block, an answer toggle with a score warning, and a button to open the
 * editor, stacked in one column. The toggle only emits answerToggled with the opposite of the
 * current state. The panel changes only when setShown is called; redraw then builds the answer
 * block and inserts it under the toggle row, or deletes it. changedLines compares the starter with
 * the trimmed answer to choose which answer lines are marked.
 */
#include "ui/sheet/question-details.h"

#include "text/compare.h"
#include "ui/kit/caption.h"
#include "ui/kit/code-block.h"
#include "ui/kit/mark-swatch.h"
#include "ui/kit/quiet-button-style.h"
#include "ui/kit/symbols.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/sheet/question-row.h"
#include "ui/work/description.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr qreal codeSize = 12.5;
constexpr int buttonPadding = 6; // a quiet button's own space beside its words

// A quiet button in a row of its own, its words lined up with the text above it.
QHBoxLayout* buttonRow(QWidget* button)
{
    auto* row = new QHBoxLayout;
    // The negative left margin pulls the button left by its own padding, so its words start where
    // the text above does.
    row->setContentsMargins(-buttonPadding, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

QVBoxLayout* stack(int spacing)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

QuestionDetails::QuestionDetails(const Question& question, bool inScore, bool shown, QWidget* parent)
    : QWidget(parent), question_(question), inScore_(inScore), shown_(shown),
      answerButton_(new QuietButtonStyle({}, QuietButtonStyle::usualSize)),
      warning_(textLabel(QStringLiteral("takes it out of your score"), Theme::noteFont(), Theme::ink3()))
{
    answerButton_->setObjectName(QStringLiteral("answerButton"));
    answerButton_->setLead(StyledButton::Beside{.gap = 8, .drawn = eyeOutline()});
    warning_->setObjectName(QStringLiteral("answerWarning"));
    auto* open = new QuietButtonStyle(QStringLiteral("Open in the editor"), QuietButtonStyle::usualSize);
    open->setObjectName(QStringLiteral("openInEditor"));
    open->setTrail(StyledButton::Beside{.text = QStringLiteral("→"), .font = Theme::system(10, QFont::DemiBold), .gap = 8});

    auto* starter = new CodeBlock(question.starter, codeSize, true);
    starter->setObjectName(QStringLiteral("starterCode"));
    QVBoxLayout* startsFrom = stack(9);
    startsFrom->addWidget(new Caption(QStringLiteral("Starts from"), std::nullopt));
    startsFrom->addWidget(starter);

    // answerRow_ is kept so redraw can find its place in the column and put the answer right after
    // it.
    answerRow_ = buttonRow(answerButton_);
    answerRow_->addWidget(warning_, 0, Qt::AlignVCenter);
    answerRow_->addStretch();
    QHBoxLayout* openRow = buttonRow(open);
    openRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(qRound(QuestionRow::textStart), 6, qRound(QuestionRow::inset), 22);
    column->setSpacing(16);
    column->addWidget(new Description(question.prompt, 15, std::nullopt));
    column->addLayout(startsFrom);
    column->addLayout(answerRow_);
    column->addLayout(openRow);

    // The button only asks for the opposite state; nothing here changes until the owner calls
    // setShown.
    connect(answerButton_, &QAbstractButton::clicked, this, [this] { emit answerToggled(!shown_); });
    connect(open, &QAbstractButton::clicked, this, &QuestionDetails::openAsked);
    // Sets the button's words and the warning, and builds the answer at once when constructed
    // shown.
    redraw();
}

void QuestionDetails::setInScore(bool inScore)
{
    // Unchanged values return early, so repeated calls neither rebuild nor delete the answer.
    if (inScore_ == inScore)
        return;
    inScore_ = inScore;
    redraw();
}

void QuestionDetails::setShown(bool shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    redraw();
}

QList<bool> QuestionDetails::changedLines(const Question& question)
{
    QList<bool> marks;
    // The answer is trimmed of its outer line breaks as its CodeBlock shows it, so the marks line
    // up with the displayed lines.
    for (const ComparedLine& line : answerLines(question.starter, CodeBlock::trimmed(question.answer)).lines)
        marks.append(line.marked);
    return marks;
}

void QuestionDetails::redraw()
{
    answerButton_->setText(shown_ ? QStringLiteral("Hide answer") : QStringLiteral("Show answer"));
    // The warning shows only while the answer is hidden and the question still counts toward the
    // score.
    warning_->setVisible(!shown_ && inScore_);
    if (shown_ && !answer_) {
        answer_ = answer();
        // Under the toggle, above "Open in the editor".
        auto* column = static_cast<QVBoxLayout*>(layout());
        column->insertWidget(column->indexOf(answerRow_) + 1, answer_);
    } else if (!shown_ && answer_) {
        // Deleting the box also takes it out of the layout and frees the code block and caption
        // inside it.
        delete answer_;
        answer_ = nullptr;
    }
}

// The answer's code with its changed lines marked and, when any is, the words for the marks.
QWidget* QuestionDetails::answer()
{
    auto* box = new QWidget;
    QVBoxLayout* column = stack(9);
    box->setLayout(column);
    auto* code = new CodeBlock(question_.answer, codeSize, true);
    code->setObjectName(QStringLiteral("answerCode"));
    const QList<bool> marks = changedLines(question_);
    code->setMarks(marks);
    column->addWidget(code);
    // The caption explaining the marks appears only when at least one line is marked.
    if (marks.contains(true)) {
        auto* caption = new QWidget;
        caption->setObjectName(QStringLiteral("answerCaption"));
        auto* row = new QHBoxLayout(caption);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new MarkSwatch, 0, Qt::AlignVCenter);
        row->addWidget(textLabel(QStringLiteral("the marked lines are what it changes"), Theme::noteFont(), Theme::ink3()), 1);
        column->addWidget(caption);
    }
    return box;
}
