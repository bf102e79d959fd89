/*
 * Checks that WrappedLabel reports the same heights and draws the same pixels as a word-wrapped
 * QLabel with the same text, font and colour. The two receive the same changes, applied in turn
 * through QLabel's setters. The changes build on each other, so each later case runs with the
 * font, margins and indent set by the earlier ones still in effect.
 */
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"
#include "ui/kit/wrapped-label.h"
#include "ui/paint.h"

#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct WrappedLabelView : testing::Test
{
    // Registers the shipped faces once for the suite, before any label resolves its font.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }
};

// A word-wrapped QLabel is the reference. Each change that can move the lines is made to both
// after heights were kept at the widths asked before: the kept heights are never given for what
// changed, and the two draw the same.
TEST_F(WrappedLabelView, IsAsTallAsAWrappedLabelAfterEveryChange)
{
    const QFont font = Theme::font("Spectral-Regular", 17);
    // `make` takes a QLabel&, so the same lambdas act on both widgets.
    WrappedLabel wrapped("Two Sum over a sorted array of numbers", font, Theme::ink());
    QLabel label("Two Sum over a sorted array of numbers");
    setUpTextLabel(label, font, Theme::ink());
    label.setWordWrap(true);
    const struct
    {
        const char* change;
        std::function<void(QLabel&)> make;
    } changes[] = {
        {"nothing", [](QLabel&) {}},
        {"text", [](QLabel& each) { each.setText("Longest substring without repeating characters, at any length"); }},
        {"shorter text", [](QLabel& each) { each.setText("Jump"); }},
        {"font", [](QLabel& each) { each.setFont(Theme::font("Spectral-Regular", 29)); }},
        {"contents margins", [](QLabel& each) { each.setContentsMargins(0, 15, 20, 10); }},
        {"margin", [](QLabel& each) { each.setMargin(9); }},
        {"indent", [](QLabel& each) { each.setIndent(30); }},
        {"text again", [](QLabel& each) { each.setText("Merge intervals that overlap, and keep the rest"); }},
        {"no wrap", [](QLabel& each) { each.setWordWrap(false); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Heights are asked at three widths before each change and the results are discarded, so
        // any height WrappedLabel keeps for those widths exists when the change lands.
        for (const int width : {120, 260, 500})
            wrapped.heightForWidth(width);
        c.make(wrapped);
        c.make(label);
        // Width 90 was not asked before the change, so it is checked from nothing as well.
        for (const int width : {120, 260, 500, 90})
            EXPECT_EQ(wrapped.heightForWidth(width), label.heightForWidth(width)) << width;
        auto picture = [](QLabel& each) {
            // Each label is sized to 260 wide at the height it reports itself, so equal pictures
            // also need equal heights at 260.
            each.resize(260, each.heightForWidth(260));
            QImage image(each.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            // Only DrawChildren is passed, without the window background, so the white fill shows
            // wherever the label paints nothing.
            each.render(&image, {}, {}, QWidget::DrawChildren);
            return image;
        };
        EXPECT_TRUE(picture(wrapped) == picture(label));
    }
}

} // namespace
