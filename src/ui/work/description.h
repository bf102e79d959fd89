#pragma once

#include "ui/kit/column.h"

#include <optional>

class QLabel;

// A question's prompt laid out: paragraphs, labels in small capitals, code examples and lists,
// spaced by what comes before each. Links open in the browser; a track link asks for its track.
class Description : public Column
{
    Q_OBJECT
public:
    Description(const QString& text, qreal size, std::optional<qreal> measure, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // The space above each part, in order (none above the first).
    static QList<int> spacing(const QString& text, qreal size);

signals:
    // A link to the track of this LeetCode number was clicked.
    void trackRequested(qint64 number);

private:
    QLabel* paragraph(const QString& text);

    QString text_;
    qreal size_;
    std::optional<qreal> measure_;
};
