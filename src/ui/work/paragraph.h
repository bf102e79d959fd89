#pragma once

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <memory>

class QTextDocument;

// A paragraph of rich text wrapped to the width it is given, as tall as its lines at that width.
// Laying out rich text is dear (every layout shapes the whole text again), and the layouts
// around a scroll area ask many widths, most of which the paragraph never has. So heights are
// measured on a document of the paragraph's own, set up as the label sets up its own, and kept
// per width; the label's document is laid out only at the width the paragraph has.
class Paragraph : public QLabel
{
    Q_OBJECT
public:
    explicit Paragraph(const QString& html, QWidget* parent = nullptr);
    ~Paragraph() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int measure(int width) const;
    bool plain() const;
    void holdLabelLayout();

    mutable QHash<int, int> heights_;
    // The document the label lays its text out in and paints. Until the label first sets it up,
    // it has no page, so that setting it up lays it out once, not at every step.
    QPointer<QTextDocument> shown_;
    // The same text, set up the same way, laid out only to be measured.
    mutable std::unique_ptr<QTextDocument> measured_;
};
