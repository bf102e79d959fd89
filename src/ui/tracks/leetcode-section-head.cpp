/*
 * Lays out and paints the fold button of a LeetCode 75 section: a rule along the top, a turning
 * chevron, the wrapped name and a right-aligned count. height and paint share one baseline, placed
 * below top by the taller ascent of the two fonts, so the name's first line and the count stand on
 * the same line. The name gets whatever width the chevron, count, gap and trailing margin leave.
 */
#include "ui/tracks/leetcode-section-head.h"

#include "ui/kit/spring-set.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/row-text.h"

#include <QPainter>

namespace {

constexpr qreal chevronSize = 8.5;
constexpr qreal countGap = 8;

// Built once on first use and shared by every head.
const RowFont& nameFont()
{
    static const RowFont face(QStringLiteral("SpectralSC-Medium"), 13, 2.08);
    return face;
}

const RowFont& countFont()
{
    static const RowFont face(Theme::noteFont());
    return face;
}

qreal baseline()
{
    // Measured from the row's top: top plus the larger of the two fonts' ascents.
    return LeetCodeSectionHead::top + qMax(nameFont().ascent(), countFont().ascent());
}

} // namespace

QString LeetCodeSectionHead::countText() const
{
    // A section whose problems all lack a question shows "later" instead of "0 of 0 solved".
    if (withQuestion == 0)
        return QStringLiteral("later");
    return QString::number(solved) + QStringLiteral(" of ") + QString::number(withQuestion) + QStringLiteral(" solved");
}

QString LeetCodeSectionHead::foldName() const
{
    return (folded ? QStringLiteral("Show the problems of ") : QStringLiteral("Hide the problems of ")) + name;
}

QString LeetCodeSectionHead::foldKey() const
{
    return QStringLiteral("fold:leetcode:") + section;
}

QString LeetCodeSectionHead::identity() const
{
    return QStringLiteral("lcsec:") + section;
}

qreal LeetCodeSectionHead::nameWidth(qreal width) const
{
    // Clamped to 1 so a very narrow row still gives the wrapper a positive width.
    return qMax<qreal>(1, width - trailing - countFont().width(countText()) - countGap - chevronWidth);
}

qreal LeetCodeSectionHead::height(qreal width, const SpringSet&) const
{
    const qreal nameTop = baseline() - nameFont().ascent();
    // The row ends below whichever reaches lower, the wrapped name or the count's descent, plus
    // the bottom margin.
    return qMax(nameTop + nameFont().wrapped(name, nameWidth(width)), baseline() + countFont().descent()) + bottom;
}

QList<Zone> LeetCodeSectionHead::zones(const QRectF& rect, const SpringSet&) const
{
    // A single zone covering the whole row, so a click anywhere folds the section.
    return {{rect, RowPress{RowPress::Control::foldLeetCode, section}, {}, {}, foldName()}};
}

void LeetCodeSectionHead::paint(QPainter& painter, const RowLook& look) const
{
    const QRectF& rect = look.rect;
    painter.fillRect(QRectF(rect.left() + ruleLeft, rect.top(), rect.width() - ruleLeft - trailing, 1), Theme::rule());
    // Dims everything painted after it while pressed; the rule has already been drawn at full
    // opacity.
    if (look.pressed >= 0)
        painter.setOpacity(painter.opacity() * 0.8);

    // The chevron stands on the first line, centred on the height of its capitals.
    const qreal line = rect.top() + baseline();
    paintChevron(painter, QPointF(rect.left() + chevronWidth / 2, line - nameFont().metrics.capHeight() / 2), chevronSize,
                 look.motion.value(foldKey(), folded ? 0 : 1) * 90, Theme::ink4());
    // Sections with no question at all draw both name and count one ink lighter.
    const bool live = withQuestion > 0;
    drawWrapped(painter, nameFont(), live ? Theme::ink() : Theme::ink3(),
                QRectF(rect.left() + chevronWidth, line - nameFont().ascent(), nameWidth(rect.width()), 0), name);
    const QString count = countText();
    drawLine(painter, countFont(), live ? Theme::ink3() : Theme::ink4(),
             QPointF(rect.right() - trailing - countFont().width(count), line), count);
}
