#pragma once

#include <QPointer>
#include <QWidget>

class Bank;
class Brief;
class Output;
class QScrollArea;
class Round;
class Spring;

// The right-hand column of the work area: the brief of the round's question over the output of
// its last run, in one vertical scroller.
class ViewsColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ViewsColumn(QWidget* parent = nullptr);

    // Shows the round's question as the bank has it, and its last run.
    void setRound(const Round* round, const Bank& bank);

    QScrollArea* scroller() const { return scroller_; }
    bool scrolling() const;

signals:
    // A link in the description asked for the track of this LeetCode number.
    void trackRequested(qint64 number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void phaseChanged();

    QPointer<const Round> round_;
    QScrollArea* scroller_;
    Brief* brief_;
    Output* output_;
    Spring* scroll_;
};
