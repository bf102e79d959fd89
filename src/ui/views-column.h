#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class Caption;
class Console;
class Hollow;
class QLabel;
class Round;
class Star;

// The output of the round's last run: a caption with the run's sentence, and the checks'
// lines (or a placeholder before any run).
class Output : public QWidget
{
    Q_OBJECT
public:
    explicit Output(QWidget* parent = nullptr);

    // What the body shows: a placeholder text, or console lines.
    struct Body
    {
        std::optional<QString> hollow;
        QStringList lines;
        bool operator==(const Body&) const = default;
    };
    // The caption's note: the grade's sentence without its closing full stop, once a run ended.
    static std::optional<QString> note(const Round& round);
    static Body body(const Round& round);

    void setRound(Round* round);
    Caption* caption() const { return caption_; }
    Hollow* hollow() const { return hollow_; }
    Console* console() const { return console_; }

private:
    void redraw();

    QPointer<Round> round_;
    Caption* caption_;
    Hollow* hollow_;
    Console* console_;
};

// The line under the views column that says what the round's last step did to the score.
class ScoreLine : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreLine(QWidget* parent = nullptr);

    struct Words
    {
        QString head;
        std::optional<QString> tail;
        std::optional<QString> detail;
        bool operator==(const Words&) const = default;
    };
    // `has`: the round's question is in the score.
    static Words words(const Round& round, bool has);

    // A stretch of a move line in one colour, at regular or medium weight.
    struct Run
    {
        QString text;
        QColor color;
        bool medium = false;
        bool operator==(const Run&) const = default;
    };
    static QList<Run> moveText(const QString& label, int before, int after);

    void setRound(Round* round);
    void setHas(bool has);

    Star* star() const { return star_; }
    QLabel* head() const { return head_; }
    QLabel* tail() const { return tail_; }
    QLabel* detail() const { return detail_; }
    QList<QLabel*> moves() const { return {topicMove_, overallMove_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    QPointer<Round> round_;
    bool has_ = false;
    Star* star_;
    QLabel* head_;
    QLabel* tail_;
    QLabel* detail_;
    QWidget* movesRow_;
    QLabel* topicMove_;
    QLabel* overallMove_;
};
