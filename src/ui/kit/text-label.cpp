#include "ui/kit/text-label.h"

#include <QLabel>

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    setUpTextLabel(*label, font, color);
    return label;
}

void setUpTextLabel(QLabel& label, const QFont& font, const QColor& color)
{
    // Never read as markup: much of what labels show comes from outside (titles in a
    // questions file, a compiler's lines) and may hold "<".
    label.setTextFormat(Qt::PlainText);
    label.setFont(font);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, color);
    label.setPalette(colours);
}
