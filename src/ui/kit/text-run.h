#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// A stretch of a label's text in one colour and weight.
struct TextRun
{
    QString text;
    QColor color;
    QFont::Weight weight = QFont::Normal;
    bool operator==(const TextRun&) const = default;
};

// The runs as rich-text spans, their text escaped; the caller wraps them in its block.
QString spansHtml(const QList<TextRun>& runs);
