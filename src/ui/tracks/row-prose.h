#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;

// A paragraph of inline Markdown for a painted row: the prose renderer's rich text in one
// colour, with room added between its lines. Laid out once per width; copies share the layout.
class RowProse
{
public:
    struct Look
    {
        qreal size = 15;
        int weight = 400; // 300 light, 400 regular
        bool italic = false;
        QColor color;
        qreal lineSpacing = 0;
    };

    RowProse(const QString& text, const Look& look);

    const QString& text() const { return text_; }
    qreal height(qreal width) const;
    void paint(QPainter& painter, QPointF topLeft, qreal width) const;

private:
    QTextDocument& laidOut(qreal width) const;

    QString text_;
    QColor color_;
    std::shared_ptr<QTextDocument> document_;
};
