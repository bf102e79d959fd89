#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// A label of plain text, never rich text, in a font and a colour.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
// Sets a label up as textLabel makes it.
void setUpTextLabel(QLabel& label, const QFont& font, const QColor& color);
