/*
 * Builds the painted list's six faces from the theme, each measured once when it is made.
 */
#include "ui/sheet/sheet-fonts.h"

#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"

// The metrics read this->font, the member, because the parameter has been moved from; font must
// stay declared before metrics.
SheetFont::SheetFont(QFont font) : font(std::move(font)), metrics(this->font) {}

SheetFonts::SheetFonts()
    : title(Theme::font(QStringLiteral("Spectral-Regular"), 16)),
      line(Theme::noteFont()),
      status(SmallCaps::capsFont(10.5, Theme::Caps::medium, 0.18)),
      head(Theme::tracked(Theme::font(Theme::Caps::medium, 13), 2.08)),
      percent(Theme::font(QStringLiteral("Spectral-Regular"), 13.5)),
      waiting(Theme::font(QStringLiteral("Spectral-Regular"), 13.5))
{
}
