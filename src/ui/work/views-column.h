#pragma once

#include <QPointer>
#include <QWidget>

class Brief;
class Output;
class Practice;
class QScrollArea;
class Round;
class Spring;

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
