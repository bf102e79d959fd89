#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QList>

// The platform's system fonts named by the families installed for them. The platform names them
// by aliases ("Sans Serif", "Monospace") that Qt resolves by sorting every installed face, for
// each new size and weight asked for; named by the installed family they are found at once. A
// weight the family lacks is asked as the weight it is drawn with, so that weights drawn alike
// share one face.
class SystemFont
{
public:
    SystemFont() = delete;

    // Learns the installed families and their weights: on any thread once the application is up,
    // before these fonts are asked for. Until then, and where there is no family to learn, the
    // fonts are the platform's as they stand.
    static void settle();

    // The font of `kind` at the platform's size, at the weight drawn as `weight`.
    static QFont of(QFontDatabase::SystemFont kind, QFont::Weight weight);
    // The same weight for a family with `weights` (its upright styles'): the one nearest `asked`
    // when there is one nearest and it is lighter than bold, as Qt draws it; otherwise `asked`,
    // as a bold asked of a family without one is thickened from the upright.
    static QFont::Weight nearestWeight(const QList<int>& weights, QFont::Weight asked);
};
