/*
 * Gives a row's percentage its text and its colour, dimmed when the row is off and glowing when
 * lit, and a single font that is built on first use.
 */
#include "ui/sidebar/percent-text.h"

#include "ui/kit/glow.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

QString PercentText::text() const
{
    return QString::number(share.percent()) + QLatin1Char('%');
}

QColor PercentText::color(const Glow& glow) const
{
    const QColor& base = off ? Theme::ink4() : Theme::ink2();
    return lit ? glow.over(base) : base;
}

const RowFont& PercentText::font()
{
    static const RowFont face(QStringLiteral("Spectral-Regular"), 13.5);
    return face;
}
