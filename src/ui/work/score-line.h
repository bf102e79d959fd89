#pragma once

#include "ui/kit/text-run.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class Round;
class Spring;
class Star;

// The line under the views column that says what the round's last step did to the score.
// Its labels are named "head", "tail", "detail", "topicMove" and "overallMove".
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

    static QList<TextRun> moveText(const QString& label, int before, int after);

    void setRound(const Round* round);
    void setHas(bool has);

    // How far the words have faded in after the round's event changed: 1 when settled.
    double shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    void eventChanged();

    QPointer<const Round> round_;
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
