#pragma once

#include <QHash>
#include <QLabel>

// A paragraph of rich text wrapped to the width it is given, as tall as its lines at that width.
// Laying out rich text is dear, and the layouts around a scroll area ask the same few widths
// many times over, so each width's height is kept (its text is set once, when it is made);
// the size hints take no trial layouts.
class Paragraph : public QLabel
{
    Q_OBJECT
public:
    explicit Paragraph(const QString& html, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<int, int> heights_;
};
