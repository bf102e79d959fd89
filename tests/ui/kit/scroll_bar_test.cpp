#include "ui/kit/scroll-bar.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Fusion, as the app has it, counting the scroll bars it draws.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ScrollBar)
            ++drawn;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable int drawn = 0;
};

// The pointer comes over the middle of the bar, where the slider is, or leaves it.
void hover(QScrollBar& bar, bool over)
{
    const QPointF at = over ? QPointF(bar.rect().center()) : QPointF(-1, -1);
    bar.setAttribute(Qt::WA_UnderMouse, over);
    QHoverEvent event(over ? QEvent::HoverMove : QEvent::HoverLeave, at, bar.mapToGlobal(at), at);
    QApplication::sendEvent(&bar, &event);
}

QImage picture(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::paper());
    widget.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

// Whatever a resting scroll bar shows, and after every change of it, it draws what Qt's own
// scroll bar draws in the same state.
TEST(ScrollBarTest, DrawsWhatAPlainScrollBarDrawsAfterEveryChange)
{
    CountingStyle style;
    ScrollBar ours(Qt::Vertical);
    QScrollBar plain(Qt::Vertical);
    struct Step
    {
        const char* name;
        std::function<void(QScrollBar&)> change;
    };
    const Step steps[] = {
        {"first", [](QScrollBar& bar) { bar.setRange(0, 900); bar.setPageStep(300); bar.resize(14, 400); }},
        {"scrolled", [](QScrollBar& bar) { bar.setValue(450); }},
        {"taller", [](QScrollBar& bar) { bar.resize(14, 560); }},
        {"longer", [](QScrollBar& bar) { bar.setRange(0, 4000); }},
        {"disabled", [](QScrollBar& bar) { bar.setEnabled(false); }},
        {"another palette", [](QScrollBar& bar) {
             bar.setEnabled(true);
             QPalette colours = bar.palette();
             colours.setColor(QPalette::Button, Theme::card());
             bar.setPalette(colours);
         }},
        {"hovered", [](QScrollBar& bar) { hover(bar, true); }},
        {"left", [](QScrollBar& bar) { hover(bar, false); }},
    };
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&ours), &plain})
        bar->setStyle(&style);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(ours);
        step.change(plain);
        EXPECT_TRUE(picture(ours) == picture(plain));
    }
}

// At rest and unchanged, it is drawn by the style once, however often it is painted.
TEST(ScrollBarTest, DrawsOnceWhileNothingChanges)
{
    CountingStyle style;
    ScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 900);
    bar.resize(14, 400);
    const QImage first = picture(bar);
    const int drawn = style.drawn;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(picture(bar) == first);
    EXPECT_EQ(style.drawn, drawn);
    bar.setValue(100);
    picture(bar);
    EXPECT_EQ(style.drawn, drawn + 1) << "a new position is drawn";
}

} // namespace
