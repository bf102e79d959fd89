/*
 * Caches, for each system-font kind, the platform font renamed to its installed family, together
 * with the weights of that family's upright styles, and picks weights against that list. `settle`
 * fills both caches. `of` reads a cache, and falls back to the platform's font while no weights
 * are known. `nearestWeight` moves an asked weight to the single closest upright weight when the
 * asked weight is lighter than bold.
 */
#include "text/system-font.h"

#include <QFontInfo>
#include <QStringList>
#include <cstdlib>

namespace {

struct Settled
{
    QFont font;         // the platform's, named by its installed family
    QList<int> weights; // of the family's upright styles; none until settled
};

Settled& settled(QFontDatabase::SystemFont kind)
{
    // Only FixedFont selects the fixed entry; every other kind shares the general one.
    static Settled general, fixed;
    return kind == QFontDatabase::FixedFont ? fixed : general;
}

void settle(QFontDatabase::SystemFont kind)
{
    QFont font = QFontDatabase::systemFont(kind);
    const QString installed = QFontInfo(font).family();
    font.setFamilies({installed});
    QList<int> weights;
    for (const QString& style : QFontDatabase::styles(installed))
        if (!QFontDatabase::italic(installed, style))
            weights.append(QFontDatabase::weight(installed, style));
    settled(kind) = {font, weights};
}

} // namespace

void SystemFont::settle()
{
    ::settle(QFontDatabase::GeneralFont);
    ::settle(QFontDatabase::FixedFont);
}

QFont SystemFont::of(QFontDatabase::SystemFont kind, QFont::Weight weight)
{
    const Settled& family = settled(kind);
    QFont font = family.weights.isEmpty() ? QFontDatabase::systemFont(kind) : family.font;
    font.setWeight(nearestWeight(family.weights, weight));
    return font;
}

QFont::Weight SystemFont::nearestWeight(const QList<int>& weights, QFont::Weight asked)
{
    if (weights.isEmpty() || asked >= QFont::Bold)
        return asked;
    const auto distance = [asked](int each) { return std::abs(each - int(asked)); };
    int nearest = weights.first();
    // Two distinct weights equally far away leave the asked weight as it is; for example, 400 and
    // 600 against an asked 500 return 500. A strictly closer weight found later clears the tie.
    bool tied = false;
    for (int each : weights) {
        if (distance(each) < distance(nearest))
            nearest = each, tied = false;
        else if (distance(each) == distance(nearest) && each != nearest)
            tied = true;
    }
    return tied ? asked : QFont::Weight(nearest);
}
