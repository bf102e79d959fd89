#pragma once

#include "ui/buttons.h"

#include <QPointer>
#include <QWidget>

class Bar;
class CodeEditor;
class CopyButton;
class MainButtonStyle;
class Practice;
class QLabel;
class QScrollArea;
class Round;
class QGraphicsOpacityEffect;
class SelectableCode;
class SmallCaps;
class Spring;

// The small button that opens or closes the sidebar: a sidebar outline on a rounded ground that
// shows under the pointer. `label` is its tooltip and accessible name.
class SidebarButton : public StyledButton
{
    Q_OBJECT
public:
    SidebarButton(Practice& practice, const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(30, 28); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The overall share as a percentage and a short bar; a click opens or closes the sidebar.
class MiniScore : public BareButtonStyle
{
    Q_OBJECT
public:
    explicit MiniScore(Practice& practice, QWidget* parent = nullptr);

    QString percentText() const;
    Bar* bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QLabel* percent_;
    Bar* bar_;
};

// The bar over the editor: the sidebar controls while the sidebar is closed, the file name,
// "Copy for Xcode", and "Start over" while the code differs from the starter.
class EditorTop : public QWidget
{
    Q_OBJECT
public:
    EditorTop(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);

    QWidget* sidebarButton() const { return sidebarButton_; }
    MiniScore* miniScore() const { return miniScore_; }
    QLabel* fileName() const { return file_; }
    CopyButton* copyButton() const { return copy_; }
    QuietButtonStyle* startOver() const { return startOver_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QPointer<Round> round_;
    SidebarButton* sidebarButton_;
    MiniScore* miniScore_;
    QWidget* rule_;
    QLabel* file_;
    CopyButton* copy_;
    QuietButtonStyle* startOver_;
};

// The answer over the editor: its lines with those missing from the learner's code marked,
// "Copy the change" when any are, "Hide esc", and the verdict.
class AnswerCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 21;

    AnswerCard(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QPointer<Round> round_;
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

// The row under the editor: the answer button with its price, and Back, Submit and Next.
class EditorBar : public QWidget
{
    Q_OBJECT
public:
    EditorBar(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);

    // The chord of the submit command as this platform writes it.
    static QString submitChord();
    // The price of showing the answer; none when showing it costs nothing more.
    static std::optional<QString> price(const Round& round, bool inScore);

    QuietButtonStyle* answerButton() const { return answer_; }
    QLabel* priceLabel() const { return price_; }
    QuietButtonStyle* back() const { return back_; }
    QuietButtonStyle* submitAgain() const { return submitAgain_; }
    MainButtonStyle* nextMain() const { return nextMain_; }
    QuietButtonStyle* nextOrSkip() const { return nextOrSkip_; }
    MainButtonStyle* submit() const { return submit_; }
    // Whether the way-on controls sit on a line of their own at this width.
    bool wraps(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void place();

    Practice& practice_;
    QPointer<Round> round_;
    QWidget* answerGroup_;
    QuietButtonStyle* answer_;
    QLabel* price_;
    QWidget* wayOn_;
    QuietButtonStyle* back_;
    QuietButtonStyle* submitAgain_;
    MainButtonStyle* nextMain_;
    QuietButtonStyle* nextOrSkip_;
    MainButtonStyle* submit_;
};

// The top bar, the code editor and, while the answer is shown, the veil and the answer card.
class EditorColumn : public QWidget
{
    Q_OBJECT
public:
    EditorColumn(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);

    EditorTop* top() const { return top_; }
    CodeEditor* editor() const { return editor_; }
    AnswerCard* card() const { return card_; }
    QWidget* veil() const { return veil_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void place();
    // How far the answer is in, from 0 (hidden) to 1 (shown).
    void reveal(double shown);

    Practice& practice_;
    QPointer<Round> round_;
    EditorTop* top_;
    CodeEditor* editor_;
    QWidget* veil_;
    AnswerCard* card_;
    QGraphicsOpacityEffect* cardOpacity_;
    Spring* answer_;
};

// The strip on the boundary between the columns: dragging it sets the views' width, a double
// click puts the default back.
class Grip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int thickness = 13;

    // `work` is the work area: positions are read in its coordinates and its width is the total.
    Grip(Practice& practice, QWidget* work, QWidget* parent = nullptr);

    bool dragging() const { return dragging_; }
    bool hovering() const { return hovering_; }
    bool lit() const { return dragging_ || hovering_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Practice& practice_;
    QWidget* work_;
    bool dragging_ = false;
    bool hovering_ = false;
    bool pressed_ = false;
    bool doubled_ = false;
    QPointF pressedAt_;
};
