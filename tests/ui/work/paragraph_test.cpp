#include "ui/kit/theme.h"
#include "ui/paint.h"
#include "ui/work/paragraph.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString html = "<p style=\"margin:0; -qt-line-height-type:line-distance; line-height:2px\">Walk the array "
                     "and keep the <code>best</code> value seen so far; a <a href=\"https://example.com\">link</a> "
                     "wraps with the rest, and <b>bold</b> words too, over several lines at narrow widths.</p>";

struct ParagraphView : testing::Test
{
    static void SetUpTestSuite() { paint::registerFontsOnce(); }
};

// A QLabel of the same text is the reference: a paragraph is as tall as the label would be at
// every width, whatever widths were asked before, with margins, and after its font changes.
TEST_F(ParagraphView, IsAsTallAsTheLabelOfItsTextAtEveryWidth)
{
    struct Case
    {
        QMargins margins;
        qreal size;
    };
    for (const Case& c : {Case{{}, 17}, Case{{0, 3, 0, 14}, 14.5}, Case{{5, 0, 7, 2}, 17}}) {
        SCOPED_TRACE(c.size);
        Paragraph paragraph(html);
        QLabel label;
        label.setTextFormat(Qt::RichText);
        label.setText(html);
        label.setWordWrap(true);
        for (QLabel* each : {static_cast<QLabel*>(&paragraph), &label}) {
            each->setFont(Theme::font("Spectral-Regular", c.size));
            each->setContentsMargins(c.margins);
        }
        for (const int width : {500, 499, 120, 300, 499, 40, 0, 301, 900}) {
            SCOPED_TRACE(width);
            EXPECT_EQ(paragraph.heightForWidth(width), label.heightForWidth(width));
        }
        paragraph.setFont(Theme::font("Spectral-Regular", c.size + 6));
        label.setFont(paragraph.font());
        EXPECT_EQ(paragraph.heightForWidth(300), label.heightForWidth(300)) << "after the font changed";
    }
}

// Measured at other widths before or after it is given its own, a paragraph draws what the
// label draws.
TEST_F(ParagraphView, PaintsTheLinesOfTheWidthItHas)
{
    auto picture = [](QLabel& each, int before, int width, int after) {
        each.setFont(Theme::font("Spectral-Regular", 17));
        each.heightForWidth(before);
        each.resize(width, 200);
        each.heightForWidth(after);
        QImage image(each.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        each.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    for (const auto& [before, after] : {std::pair{260, 260}, {400, 260}, {260, 400}, {120, 500}}) {
        SCOPED_TRACE(before);
        SCOPED_TRACE(after);
        Paragraph paragraph(html);
        QLabel label;
        label.setTextFormat(Qt::RichText);
        label.setText(html);
        label.setWordWrap(true);
        EXPECT_TRUE(picture(paragraph, before, 260, after) == picture(label, before, 260, after));
    }
}

} // namespace
