#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CopyButton;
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

    CopyButton* copyChange() const { return copyChange_; }
    QuietButtonStyle* hideButton() const { return hide_; }
    QLabel* verdict() const { return verdict_; }
    QWidget* swatch() const { return swatch_; }
    SelectableCode* code() const { return code_; }
    QList<bool> marks() const { return marks_; }
    QScrollArea* scroller() const { return scroller_; }

    QSize sizeHint() const override;

signals:
    void hideRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    QPointer<const Round> round_;
    int room_ = 400;
    QList<bool> marks_;
    CopyButton* copyChange_;
    QuietButtonStyle* hide_;
    QScrollArea* scroller_;
    QWidget* lines_;
    SelectableCode* code_;
    QWidget* swatch_;
    QLabel* verdict_;
};
