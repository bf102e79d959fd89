/*
 * Builds a column of the header and the title, into which an optional track line and description
 * are inserted at fixed positions below them. setQuestion fills the header and title from the
 * bank, and the two setters replace any widget they held before.
 */
#include "ui/work/brief.h"

#include "bank/bank.h"
#include "ui/kit/theme.h"
#include "ui/kit/wrapped-label.h"
#include "ui/work/brief-header.h"

#include <QLabel>
#include <QVBoxLayout>

Brief::Brief(QWidget* parent)
    : Column(parent), header_(new BriefHeader(this)),
      title_(new WrappedLabel({}, Theme::tracked(Theme::font("SpectralSC-Medium", 29), 1.015), Theme::ink(), this)),
      column_(new QVBoxLayout(this))
{
    title_->setObjectName(QStringLiteral("title"));
    title_->setContentsMargins(0, 15, 0, 10);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(header_);
    column_->addWidget(title_);
    // As tall as its parts at its width, which may be more than its size hint: a cap there would
    // squeeze the description and centre the brief below a gap.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString Brief::groupText(const Bank& bank, const Question& question)
{
    // A missing topic or group gives an empty name.
    const Bank::Topic* topic = bank.topic(question.topic);
    const Bank::Group* group = topic ? bank.group(topic->group) : nullptr;
    return group ? group->name : QString();
}

QString Brief::lessonText(const Bank& bank, const Question& question)
{
    // Any level other than easy is shown as "Medium".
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
    // Index 2 is just below the header (0) and the title (1).
    replace(trackLine_, line, 2);
}

void Brief::setDescription(QWidget* description)
{
    // The description follows the track line when there is one, else it takes the track line's
    // place.
    replace(description_, description, trackLine_ ? 3 : 2);
}

void Brief::replace(QWidget*& slot, QWidget* widget, int index)
{
    // The old widget is deleted, so the brief owns what it is given; a null widget just empties
    // the slot.
    delete slot;
    slot = widget;
    if (widget)
        column_->insertWidget(index, widget);
}
