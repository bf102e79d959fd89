#pragma once

#include "bank/bank.h"
#include "engine/scoring.h"
#include "engine/showing.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

class Practice;
class QLabel;
class QScrollArea;
class QuestionList;
class SheetHead;

// Every question of a group, level, section or lesson with the learner's standing on each; any
// of them can be unfolded to be read whole, have its answer shown, or be opened in the editor.
// The sheet's own view flags are which questions are open and whose answers are shown; it
// changes the engine only by showing an answer and by opening a question.
class QuestionSheet : public QWidget
{
    Q_OBJECT
public:
    // What the sheet lists: blocks of questions (each a topic, or a lesson dressed as one), the
    // names of the blocks still without questions, the share of the whole, the title, the line
    // over it, and whether each block shows its own head.
    struct Contents
    {
        QList<Bank::Topic> parts;
        QStringList waiting;
        Share share;
        QString title;
        QString over;
        bool heads = false;
    };

    static constexpr int width = 780;

    QuestionSheet(Practice& practice, const SheetSubject& subject, QWidget* parent = nullptr);

    static Contents contents(const Practice& practice, const SheetSubject& subject);

    const SheetSubject& subject() const { return subject_; }
    const QSet<QString>& open() const { return open_; }
    const QSet<QString>& shown() const { return shown_; }
    QuestionList* list() const { return list_; }
    QScrollArea* scroller() const { return scroller_; }

signals:
    // "Done" was pressed, or Escape.
    void done();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void toggle(const QString& id);
    void showAnswer(const QString& id, bool show);

    Practice& practice_;
    SheetSubject subject_;
    QSet<QString> open_;
    QSet<QString> shown_;
    SheetHead* head_;
    QLabel* caption_;
    QScrollArea* scroller_;
    QuestionList* list_;
    bool placed_ = false; // the sheet has been shown: the keyboard and the subject's question placed
};
