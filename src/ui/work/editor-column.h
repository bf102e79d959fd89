#pragma once

#include <QPointer>
#include <QWidget>

class AnswerCard;
class CodeEditor;
class EditorTop;
class QGraphicsOpacityEffect;
class Round;
class Spring;
class Veil;

// The top bar, the code editor and, while the answer is shown, the veil and the answer card. The
// work area connects what its parts ask for.
class EditorColumn : public QWidget
{
    Q_OBJECT
public:
    explicit EditorColumn(QWidget* parent = nullptr);

    void setRound(const Round* round);

    EditorTop* top() const { return top_; }
    CodeEditor* editor() const { return editor_; }
    AnswerCard* card() const { return card_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void place();
    // How far the answer is in, from 0 (hidden) to 1 (shown).
    void reveal(double shown);

    QPointer<const Round> round_;
    EditorTop* top_;
    CodeEditor* editor_;
    Veil* veil_;
    AnswerCard* card_;
    QGraphicsOpacityEffect* cardOpacity_;
    Spring* answer_;
};
