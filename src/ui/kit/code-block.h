#pragma once

#include <QString>
#include <QWidget>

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

    QString code() const;
    QTextEdit* text() const { return text_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool scrolls_;
    QTextEdit* text_;
};
