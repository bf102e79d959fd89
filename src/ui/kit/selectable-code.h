#pragma once

#include <QTextEdit>

// Read-only code that can be selected: coloured like the editor, in its font and 21-point
// lines, never wrapping, and as large as its text (the view grows both ways).
class SelectableCode : public QTextEdit
{
    Q_OBJECT
public:
    SelectableCode(const QString& text, qreal inset, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Replaces the whole text; an equal text changes nothing.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void showText(const QString& text);

    QString text_;
    qreal inset_;
};
