#pragma once

#include <QList>
#include <QWidget>

class SelectableCode;

// The answer's code over its rows: marked lines on a faint ground with a bar at their edge.
class AnswerLines : public QWidget
{
    Q_OBJECT
public:
    // Takes the code into itself.
    explicit AnswerLines(SelectableCode* code, QWidget* parent = nullptr);

    // One flag a line, in order: true for a line missing from the learner's code.
    void setMarks(const QList<bool>& marks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SelectableCode* code_;
    QList<bool> marks_;
};
