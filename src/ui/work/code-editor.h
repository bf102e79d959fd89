#pragma once

#include <QTextEdit>
#include <QUuid>
#include <functional>
#include <optional>

class LineNumbers;
class QLineEdit;
class QTimer;

// The code editor: plain text on the editor colour with a line-number gutter, colouring on
// every edit, fixed 21-point lines that never wrap, four-space indentation, Escape handed to the
// caller and a find bar on Ctrl+F, which Escape closes while it is shown. It shows the code of
// one round at a time: the caller pushes the round's text, identity and editability through
// `refresh`, and hears every edit through `edited`.
class CodeEditor : public QTextEdit
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    static constexpr int gutterWidth = 44;

    // Brings the editor in line with the round on screen: replaces the text when it differs (the
    // undo history goes with the old text), and when the round is another one forgets the undo history, puts the caret at the start,
    // scrolls to the top-left and takes the focus. An equal text and round change nothing.
    void refresh(const QString& text, QUuid round, bool editable);
    std::optional<QUuid> round() const { return round_; }

    std::function<void()> onEscape;

    // The text the learner's edits produced; the round's code takes it.
    QString code() const { return known_; }

    QSize sizeHint() const override { return QSize(400, 300); }

signals:
    void edited(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void textDidChange();
    void replaceText(const QString& text);
    void newLine();
    void showFind();
    void closeFind();
    bool claimsEscape(QEvent* event) const;
    void findNext(bool backwards);
    void placeOverlays();
    void restartBlink();
    bool caretVisible() const;
    bool showsOnlyGround(const QRect& area) const;

    QString known_;
    std::optional<QUuid> round_;
    bool replacing_ = false;
    LineNumbers* gutter_;
    QWidget* findBar_;
    QLineEdit* findField_;
    QTimer* blink_;
    bool caretShown_ = true;
};
