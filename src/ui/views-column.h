#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class Bank;
class Caption;
class Console;
class Hollow;
class Practice;
class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Round;
class SmallCaps;
class Spring;
class Star;
struct Question;

// The small-capitals line over a question's title: its group at the leading edge and its lesson
// at the trailing edge, or the two stacked when one row is too narrow for both.
class BriefHeader : public QWidget
{
    Q_OBJECT
public:
    explicit BriefHeader(QWidget* parent = nullptr);

    void setTexts(const QString& group, const QString& lesson);
    SmallCaps* group() const { return group_; }
    SmallCaps* lesson() const { return lesson_; }
    // Whether `width` is too narrow for one row.
    bool stacks(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SmallCaps* group_;
    SmallCaps* lesson_;
};

// Where a question sits in the course, its title, then its track line and its description.
class Brief : public QWidget
{
    Q_OBJECT
public:
    explicit Brief(QWidget* parent = nullptr);

    // The name of the group of the question's topic; empty when either is unknown.
    static QString groupText(const Bank& bank, const Question& question);
    // "Lesson 1.2 · Easy".
    static QString lessonText(const Bank& bank, const Question& question);

    void setQuestion(const Bank& bank, const Question& question);
    // The track line and the description are laid in below the title.
    void setTrackLine(QWidget* line);
    void setDescription(QWidget* description);

    BriefHeader* header() const { return header_; }
    QLabel* title() const { return title_; }

private:
    void replace(QWidget*& slot, QWidget* widget, int index);

    BriefHeader* header_;
    QLabel* title_;
    QVBoxLayout* column_;
    QWidget* trackLine_ = nullptr;
    QWidget* description_ = nullptr;
};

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
    // How far the words have faded in after the round's event changed: 1 when settled.
    double shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    void eventChanged();

    QPointer<Round> round_;
    bool has_ = false;
    QWidget* words_;
    QGraphicsOpacityEffect* opacity_;
    Spring* fade_;
    Star* star_;
    QLabel* head_;
    QLabel* tail_;
    QLabel* detail_;
    QWidget* movesRow_;
    QLabel* topicMove_;
    QLabel* overallMove_;
};

// The right-hand column of the work area: the brief of the round's question over the output of
// its last run, in one vertical scroller.
class ViewsColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ViewsColumn(Practice& practice, QWidget* parent = nullptr);

    Brief* brief() const { return brief_; }
    Output* output() const { return output_; }
    QScrollArea* scroller() const { return scroller_; }
    bool scrolling() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showRound();
    void phaseChanged();

    Practice& practice_;
    QPointer<Round> round_;
    QScrollArea* scroller_;
    Brief* brief_;
    Output* output_;
    Spring* scroll_;
};
