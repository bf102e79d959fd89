#include "ui/kit/theme.h"
#include "ui/paint.h"
#include "ui/work/paragraph.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString html = "<p style=\"margin:0; -qt-line-height-type:line-distance; line-height:2px\">Walk the array "
                     "and keep the <code>best</code> value seen so far; a <a href=\"https://example.com\">link</a> "
                     "wraps with the rest, and <b>bold</b> words too, over several lines at narrow widths.</p>";

// Several blocks, a list, inline code and a link: what a description's paragraphs hold.
const QString blocks = "<p>First, <code>walk</code> the array once.</p><ul><li>keep the best value</li>"
                       "<li>and a <a href=\"https://example.com\">link</a> that wraps with the rest of its item</li>"
                       "</ul><p style=\"margin-top:9px\">Then <b>return</b> it.</p>";

QLabel* referenceLabel(const QString& text, QLabel& label)
{
    label.setTextFormat(Qt::RichText);
    label.setText(text);
    label.setWordWrap(true);
    return &label;
}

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
        QString text;
        QMargins margins;
        qreal size;
    };
    for (const Case& c : {Case{html, {}, 17}, Case{html, {0, 3, 0, 14}, 14.5}, Case{html, {5, 0, 7, 2}, 17},
                          Case{blocks, {}, 17}, Case{blocks, {0, 4, 0, 0}, 13}}) {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.text.left(20).toStdString());
        Paragraph paragraph(c.text);
        QLabel label;
        referenceLabel(c.text, label);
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

// Measured at other widths before or after it is given its own, and painted again after its
// font changed, a paragraph draws what the label draws.
TEST_F(ParagraphView, PaintsTheLinesOfTheWidthItHas)
{
    const auto picture = [](QLabel& each) {
        QImage image(each.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        each.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const auto sequence = [&picture](QLabel& each, int before, int width, int after) {
        each.setFont(Theme::font("Spectral-Regular", 17));
        each.heightForWidth(before);
        each.resize(width, 260);
        each.heightForWidth(after);
        QList<QImage> pictures{picture(each)};
        each.setFont(Theme::font("Spectral-Regular", 19));
        each.heightForWidth(before);
        each.resize(width + 40, 260);
        pictures.append(picture(each));
        return pictures;
    };
    for (const QString& text : {html, blocks}) {
        for (const auto& [before, after] : {std::pair{260, 260}, {400, 260}, {260, 400}, {120, 500}}) {
            SCOPED_TRACE(before);
            SCOPED_TRACE(after);
            Paragraph paragraph(text);
            QLabel label;
            referenceLabel(text, label);
            EXPECT_TRUE(sequence(paragraph, before, 260, after) == sequence(label, before, 260, after));
        }
    }
}

// A link is clicked where it is drawn at the width the paragraph has, after it was shown, measured
// elsewhere and resized: narrow, the link's number wraps to the second line; wide, the second
// line holds other words.
TEST_F(ParagraphView, OpensTheLinkDrawnWhereItIsClicked)
{
    Paragraph paragraph("<a href=\"tavolin-track://198\">LeetCode 198</a> and then a good many other words after "
                        "it, to fill the lines below");
    paragraph.setFont(Theme::font("Spectral-Regular", 17));
    const QFontMetrics metrics(paragraph.font());
    const int narrow = metrics.horizontalAdvance("LeetCode 19"), wide = 500;
    paragraph.resize(wide, paragraph.heightForWidth(wide));
    paragraph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paragraph));
    QSignalSpy opened(&paragraph, &QLabel::linkActivated);
    const auto clicks = [&](int width, int line) {
        paragraph.heightForWidth(width + 77);
        paragraph.resize(width, paragraph.heightForWidth(width));
        QApplication::processEvents();
        const QPoint at(4, metrics.lineSpacing() * line + metrics.lineSpacing() / 2);
        QTest::mouseClick(&paragraph, Qt::LeftButton, {}, at);
        return opened.size() == 1 && opened.takeFirst().at(0).toString() == "tavolin-track://198";
    };
    EXPECT_TRUE(clicks(wide, 0));
    EXPECT_FALSE(clicks(wide, 1));
    EXPECT_TRUE(clicks(narrow, 1)) << "the number wraps";
    EXPECT_FALSE(clicks(wide, 1)) << "and comes back";
}

} // namespace
