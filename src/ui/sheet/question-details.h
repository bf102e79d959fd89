#pragma once

#include "bank/question.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QuietButtonStyle;

// What an open question shows under its row: its description, the code it starts from, its
// answer behind a toggle (with the lines that differ from the starter marked), and the way to
// the editor. It asks by signal; the sheet decides.
class QuestionDetails : public QWidget
{
    Q_OBJECT
public:
    QuestionDetails(const Question& question, bool inScore, bool shown, QWidget* parent = nullptr);

    const Question& question() const { return question_; }
    // The question went in or out of the score: the warning beside "Show answer" follows.
    void setInScore(bool inScore);
    // The answer is shown or hidden.
    void setShown(bool shown);

    // The lines of the answer that differ from the starter, in the answer as shown.
    static QList<bool> changedLines(const Question& question);

signals:
    void answerToggled(bool show);
    void openAsked();

private:
    void redraw();
    QWidget* answer();

    Question question_;
    bool inScore_;
    bool shown_;
    QuietButtonStyle* answerButton_;
    QLabel* warning_;
    QWidget* answer_ = nullptr; // built while shown
    QHBoxLayout* answerRow_;
};
