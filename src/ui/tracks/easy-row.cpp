/*
 * Sizes, paints and sets up the single open zone for an Easy row of a track, using ProblemRow's
 * shared label layout. status() feeds the label measurement, the zone and the painted status word,
 * so all three agree. A row with no question is drawn with a half-transparent step box and the
 * dimmest ink.
 */
#include "ui/tracks/easy-row.h"

#include "ui/kit/step-box.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

const RowFont& titleFont()
{
    static const RowFont face(Theme::detailFont());
    return face;
}

} // namespace

QString EasyRow::status() const
{
    // A missing question reads "later" whether or not the row is marked solved.
    if (!question)
        return QStringLiteral("later");
    return solved ? QStringLiteral("solved") : QString();
}

ProblemRow::Label EasyRow::label(qreal width) const
{
    return ProblemRow::label(width, inset, titleFont(), status());
}

qreal EasyRow::height(qreal width, const SpringSet&) const
{
    // The height ends at the label's bottom plus the same inset that is used above.
    return label(width).bottom + inset;
}

QList<Zone> EasyRow::zones(const QRectF& rect, const SpringSet&) const
{
    return {openZone(rect, status())};
}

void EasyRow::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    // The highlight for the current row fills the background before anything else is drawn.
    if (current)
        painter.fillRect(rect, Theme::rowOn());
    // This dimming comes before save(), so it stays for the label as well as the box.
    if (look.pressed >= 0)
        painter.setOpacity(painter.opacity() * 0.8);
    painter.save();
    if (!question)
        painter.setOpacity(painter.opacity() * 0.5);
    paintStepBox(painter, rect.topLeft() + box, StepBox{.done = solved, .ground = ground()});
    painter.restore();

    const bool lit = look.hovered >= 0 || current;
    // The title uses ink4 without a question, ink when hovered or current, and ink2 otherwise.
    const QColor title = !question ? Theme::ink4() : lit ? Theme::ink() : Theme::ink2();
    paintLabel(painter, rect, label(rect.width()), titleFont(), question ? Theme::ink3() : Theme::ink4(), title, status(),
               question ? Theme::ink3() : Theme::ink4());
}
