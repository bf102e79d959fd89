/*
 * Checks that a cross-fade overlay keeps showing the parent's old look over its rectangle while
 * the parent repaints, lets mouse events through, and removes itself once its spring has run.
 */
#include "ui/kit/cross-fade.h"
#include "ui/kit/spring.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void fill(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

TEST(CrossFade, TheOldLookLiesOverTheNewOneAndFadesAway)
{
    QWidget parent;
    parent.setAutoFillBackground(true);
    fill(parent, Qt::red);
    parent.resize(100, 100);
    parent.show();

    QPointer<CrossFade> fade = new CrossFade(&parent, QRect(0, 50, 100, 50));
    EXPECT_EQ(fade->geometry(), QRect(0, 50, 100, 50));
    EXPECT_TRUE(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
    fill(parent, Qt::blue);
    const QImage now = parent.grab().toImage();
    EXPECT_EQ(QColor(now.pixel(50, 25)), QColor(Qt::blue)) << "outside the fade, the new look";
    EXPECT_GT(QColor(now.pixel(50, 75)).red(), 200) << "inside, still mostly the old";

    // The wait covers the spring's duration plus 100 ms of slack. Flushing posted deferred
    // deletions makes an overlay removed with deleteLater actually gone before the QPointer is
    // read.
    QTest::qWait(Spring::duration(CrossFade::response) + 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fade.isNull());
    EXPECT_EQ(QColor(parent.grab().toImage().pixel(50, 75)), QColor(Qt::blue));
}

} // namespace
