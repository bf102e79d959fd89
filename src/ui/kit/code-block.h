#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QTextEdit;

// Read-only coloured code on the well, selectable, in a soft frame. When it `scrolls`, its lines
// never wrap and a sideways scroller holds them; otherwise they wrap to the width offered.
class CodeBlock : public QWidget
{
    Q_OBJECT
public:
    CodeBlock(const QString& code, qreal size, bool scrolls, QWidget* parent = nullptr);

    // The code with its leading and trailing line breaks removed (spaces stay).
    static QString trimmed(const QString& code);
    // The size of a block of `code` at `size` whose lines do not wrap, measured without making
    // one; a scrolling block that is narrower than this adds its scroller's height.
    static QSize natural(const QString& code, qreal size);
    static int scrollerHeight();

    QString code() const;
    // Marks lines of the code by their place, each painted on a faint ground with a bar down its
    // leading edge; lines past the end of the list stay unmarked.
    void setMarks(const QList<bool>& marks);
    const QList<bool>& marks() const { return marks_; }
    QTextEdit* text() const { return text_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF unwrappedSize() const;

    bool scrolls_;
    qreal spacing_; // between lines
    QTextEdit* text_;
    QList<bool> marks_;
    mutable std::optional<QSizeF> natural_; // the code's size with no line wrapped
    mutable QHash<int, int> heights_;       // a wrapping block's height at each width asked
};
