#pragma once

#include <QHash>
#include <QLabel>
#include <QPointer>

class QTextDocument;

// A paragraph of rich text wrapped to the width it is given, as tall as its lines at that width.
// Laying out rich text is dear, and the layouts around a scroll area ask the same few widths
// many times over, so each width's height is kept (its text is set once, when it is made);
// the size hints take no trial layouts. A height is measured on the label's own document and
// left laid out at that width, and a new size only gives the document its width, so the paint
// that follows lays out nothing again.
class Paragraph : public QLabel
{
    Q_OBJECT
public:
    explicit Paragraph(const QString& html, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int measure(int width) const;

    mutable QHash<int, int> heights_;
    // The document the label lays its text out in and paints; none until the label has set
    // its text up in it, which its own first measure does.
    mutable QPointer<QTextDocument> document_;
};
