#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class AnswerLines;
class CopyButton;
class MarkSwatch;
class QLabel;
class QScrollArea;
class QuietButtonStyle;
class Round;
class SelectableCode;

// The answer over the editor: its lines with those missing from the learner's code marked,
// "Copy the change" when any are, "Hide esc", and the verdict.
class AnswerCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 21;

    explicit AnswerCard(QWidget* parent = nullptr);

    void setRound(const Round* round);
    // The height available to the card.
    void setRoom(int room);
    // How tall the lines' scroller is for a room: as the lines need, within 60 and room − 90.
    static int scrollerHeight(int room, int needed);

    QSize sizeHint() const override;

signals:
    void hideRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    QPointer<const Round> round_;
    int room_ = 400;
    CopyButton* copyChange_;
    QuietButtonStyle* hide_;
    QScrollArea* scroller_;
    AnswerLines* lines_;
    SelectableCode* code_;
    MarkSwatch* swatch_;
    QLabel* verdict_;
};
