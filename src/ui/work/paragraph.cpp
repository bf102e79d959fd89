#include "ui/work/paragraph.h"

#include <QEvent>

Paragraph::Paragraph(const QString& html, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setText(html);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int Paragraph::heightForWidth(int width) const
{
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

// A hint only: the layouts it sits in give it its column's width and take its height from
// heightForWidth, so no layout is spent here on a width it may never have.
QSize Paragraph::sizeHint() const
{
    return QSize(width(), heights_.value(width(), fontMetrics().lineSpacing()));
}

// Any width: a word wider than the column runs past its edge rather than widening every other
// paragraph with it.
QSize Paragraph::minimumSizeHint() const
{
    return QSize(0, fontMetrics().lineSpacing());
}

void Paragraph::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        heights_.clear();
    QLabel::changeEvent(event);
}
