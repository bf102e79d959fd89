#pragma once

#include "ui/sidebar/list-row.h"

#include <QColor>
#include <QList>
#include <QRectF>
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

    // A stretch of a link's words on one line, from the text's top-leading corner.
    struct Link
    {
        QRectF rect;
        QString address;
        QString words;
    };

    RowProse(const QString& text, const Look& look);

    const QString& text() const { return text_; }
    qreal height(qreal width) const;
    void paint(QPainter& painter, QPointF topLeft, qreal width) const;
    // Where the links' words lie when the text is `width` wide, a rectangle for each line of each.
    QList<Link> links(qreal width) const;
    // A zone for each stretch of a link, for the text laid at `topLeft` and `width` wide.
    QList<Zone> linkZones(QPointF topLeft, qreal width) const;

private:
    QTextDocument& laidOut(qreal width) const;

    QString text_;
    QColor color_;
    std::shared_ptr<QTextDocument> document_;
};
