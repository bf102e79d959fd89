#include "text/system-font.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

struct WeightCase
{
    QList<int> has;
    QFont::Weight asked;
    int drawn;
};

// Qt draws a weight with the face of the nearest weight the family has, and thickens the upright
// only for a bold it lacks; a tie it settles by the order of the styles, so a tie is left alone.
TEST(SystemFont, AWeightIsNamedByTheWeightItIsDrawnWith)
{
    const WeightCase cases[] = {
        {{400, 700}, QFont::Medium, 400},   {{400, 700}, QFont::DemiBold, 700}, {{400, 700}, QFont::Light, 400},
        {{400, 700}, QFont::Normal, 400},   {{400, 700}, QFont::Bold, 700},     {{400}, QFont::Bold, 700},
        {{400}, QFont::Black, 900},         {{400}, QFont::DemiBold, 400},      {{200, 400, 700}, QFont::Light, 300},
        {{400, 400, 700}, QFont::Medium, 400}, {{500}, QFont::Normal, 500},     {{}, QFont::Medium, 500},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << int(c.asked) << " of " << c.has.size() << " weights");
        EXPECT_EQ(int(SystemFont::nearestWeight(c.has, c.asked)), c.drawn);
    }
}

TEST(SystemFont, SettledFontsNameTheFamilyInstalledForThePlatformsAlias)
{
    SystemFont::settle();
    for (QFontDatabase::SystemFont kind : {QFontDatabase::GeneralFont, QFontDatabase::FixedFont}) {
        SCOPED_TRACE(int(kind));
        const QFont platform = QFontDatabase::systemFont(kind);
        const QFont font = SystemFont::of(kind, QFont::Normal);
        EXPECT_EQ(font.families(), QStringList{QFontInfo(platform).family()});
        EXPECT_TRUE(QFontDatabase::families().contains(font.family())) << font.family().toStdString();
        EXPECT_EQ(font.pointSizeF(), platform.pointSizeF());
    }
}

} // namespace
