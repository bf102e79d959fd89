/*
 * Keeps a wrapped label's height for each width it is asked about. The stored heights are tied to
 * the text, margin, indent and wrap setting they were measured with. heightForWidth compares those
 * on every call and empties the store when any differs. changeEvent also empties it on font,
 * style, contents-rect and direction changes.
 */
#include "ui/kit/wrapped-label.h"

#include "ui/kit/text-label.h"

#include <QEvent>

WrappedLabel::WrappedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QLabel(text, parent)
{
    setUpTextLabel(*this, font, color);
    setWordWrap(true);
}

WrappedLabel::Measured WrappedLabel::measured() const
{
    return {text(), margin(), indent(), wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const
{
    Measured now = measured();
    // A setter call since the last ask that changed text, margin, indent or wrapping makes every
    // stored height stale.
    if (now != heightsOf_) {
        heights_.clear();
        heightsOf_ = std::move(now);
    }
    const auto kept = heights_.constFind(width);
    if (kept != heights_.cend())
        return *kept;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

bool changesTextHeights(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange: return true;
    default: return false;
    }
}

void WrappedLabel::changeEvent(QEvent* event)
{
    if (changesTextHeights(*event))
        heights_.clear();
    QLabel::changeEvent(event);
}
