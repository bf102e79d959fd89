/*
 * Lays out and paints the row that lists a group's or section's members with no questions yet.
 * Whether the list is open is a value in the list's SpringSet under openKey(). aim() touches that
 * key, zones() gives the button zone that carries it, and height() and paint() read its sprung
 * value through open(), so the row grows as the names fade in. With showAll set there is no
 * button, no zone and no motion entry, and the row is always fully open.
 */
#include "ui/sidebar/waiting-row.h"

#include "ui/kit/spring-set.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

const RowFont& buttonFont()
{
    static const RowFont face(Theme::noteFont());
    return face;
}

const RowFont& namesFont()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 13.5);
    return face;
}

} // namespace

QString WaitingRow::openKey() const
{
    // The key holds the owner's id, so each group or section keeps its own flag.
    return (way == Way::level ? QStringLiteral("waiting:group:") : QStringLiteral("waiting:section:")) + owner;
}

QString WaitingRow::buttonText(bool open) const
{
    const bool one = names.size() == 1;
    const QString noun = way == Way::level ? (one ? QStringLiteral("level") : QStringLiteral("levels"))
                                           : (one ? QStringLiteral("lesson") : QStringLiteral("lessons"));
    // For three levels with the list open this reads "3 more levels, no questions yet −", with
    // U+2212 as the minus sign; a closed list ends in "+".
    return QString::number(names.size()) + QStringLiteral(" more ") + noun + QStringLiteral(", no questions yet ")
        + (open ? QStringLiteral("\u2212") : QStringLiteral("+"));
}

QString WaitingRow::joined() const
{
    return names.join(QStringLiteral(" · "));
}

double WaitingRow::open(const SpringSet& motion) const
{
    return showAll ? 1 : motion.value(openKey());
}

void WaitingRow::aim(SpringSet& motion) const
{
    if (!showAll)
        motion.hold(openKey(), 0, 0.25);
}

qreal WaitingRow::height(qreal width, const SpringSet& motion) const
{
    // The names wrap to the row's width less 66 points of leading and trailing inset.
    const qreal names = namesFont().wrapped(joined(), width - leading - trailing);
    if (showAll)
        return inset + names + inset;
    // When closed, the row is one button line plus the insets. The gap and the names are scaled by
    // the open fraction, so at 0.5 half their height is added.
    return inset + buttonFont().line() + (gap + names) * open(motion) + inset;
}

QList<Zone> WaitingRow::zones(const QRectF& rect, const SpringSet& motion) const
{
    if (showAll)
        return {};
    // The zone reads the target rather than the current value, so the button's sign flips as soon
    // as the target changes, while the row is still moving.
    const QString text = buttonText(motion.target(openKey()) > 0);
    const QRectF button(rect.left() + leading, rect.top() + inset, buttonFont().width(text), buttonFont().line());
    return {{button, std::nullopt, openKey(), {}, text}};
}

void WaitingRow::paint(QPainter& painter, const RowLook& look) const
{
    qreal y = look.rect.top() + inset;
    const qreal left = look.rect.left() + leading;
    if (!showAll) {
        painter.save();
        // While pressed, the button text is drawn at 80% opacity.
        if (look.pressed >= 0)
            painter.setOpacity(painter.opacity() * 0.8);
        drawLine(painter, buttonFont(), Theme::ink3(), QPointF(left, y + buttonFont().ascent()),
                 buttonText(look.motion.target(openKey()) > 0));
        painter.restore();
        y += buttonFont().line() + gap;
    }
    const double shown = open(look.motion);
    // A fully closed list draws nothing below the button.
    if (shown <= 0)
        return;
    painter.save();
    painter.setClipRect(look.rect, Qt::IntersectClip); // the names grow into the row as it opens
    painter.setOpacity(painter.opacity() * shown);
    drawWrapped(painter, namesFont(), Theme::ink4(), QRectF(left, y, look.rect.width() - leading - trailing, 0), joined());
    painter.restore();
}
