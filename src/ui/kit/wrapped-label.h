#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QString>

// Whether a change a label is told of can alter how tall its text is at a width: a label
// that keeps heights per width drops them after these.
bool changesTextHeights(const QEvent& event);

// A label of plain text wrapped to its width, in a font and a colour. The layouts around a
// moving column ask each width's height several times over, and each asking shapes the text
// anew, so each width's height is kept. QLabel's setters are not virtual, so the heights are
// kept for the text and the settings they were measured with and dropped once those differ.
class WrappedLabel : public QLabel
{
    Q_OBJECT
public:
    WrappedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What a height depends on beside the width, the font and the style.
    struct Measured
    {
        QString text;
        int margin = 0;
        int indent = 0;
        bool wraps = false;
        bool operator==(const Measured&) const = default;
    };
    Measured measured() const;

    mutable Measured heightsOf_;
    mutable QHash<int, int> heights_;
};
