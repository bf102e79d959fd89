#include "ui/tracks/track-title.h"

#include "ui/kit/theme.h"

#include <QPainter>
#include <QTextLayout>

namespace {

const QFont& titleFont()
{
    static const QFont font = Theme::tracked(Theme::font(QStringLiteral("SpectralSC-Medium"), 21), 0.78);
    return font;
}

// Lays `layout` out to `width` with the title's spacing between lines; answers its height.
qreal wrap(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + TrackTitle::lineSpacing;
    }
    layout.endLayout();
    return qMax<qreal>(0, y - TrackTitle::lineSpacing);
}

} // namespace

TrackTitle::TrackTitle(QWidget* parent) : StyledButton(parent)
{
    setObjectName(QStringLiteral("trackTitle"));
    setFont(titleFont());
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TrackTitle::showTitle(const QString& title, bool onScreen)
{
    onScreen_ = onScreen;
    if (title != text()) {
        setText(title);
        updateGeometry();
    }
    update();
}

QColor TrackTitle::color() const
{
    return onScreen_ || hovering() ? QColor(Qt::white) : Theme::ink();
}

int TrackTitle::heightForWidth(int width) const
{
    QTextLayout layout(text(), titleFont());
    return qCeil(wrap(layout, width));
}

QSize TrackTitle::sizeHint() const
{
    const int width = qMax(100, this->width());
    return QSize(width, heightForWidth(width));
}

void TrackTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.8 : 1);
    QTextLayout layout(text(), titleFont());
    wrap(layout, width());
    painter.setPen(color());
    layout.draw(&painter, QPointF(0, 0));
}
