/*
 * Compares `AppStyle` with a Fusion style made by the factory. The two toolbar extension arrows
 * must match in sizes and pixels at 8, 16 and 32 in the Normal, Disabled and Active modes. Two
 * other icons must match at 16.
 */
#include "app/app-style.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

// The icons that are read late are drawn exactly as Fusion's, at every size and in every mode.
TEST(AppStyle, DrawsTheOverflowArrowsAsFusionDoes)
{
    const AppStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // `late` is AppStyle's icon and `made` is Fusion's.
        const QIcon late = style.standardIcon(which);
        const QIcon made = fusion->standardIcon(which);
        EXPECT_FALSE(late.isNull());
        // The sizes each icon lists must agree before any pixmap is compared.
        EXPECT_EQ(late.availableSizes(), made.availableSizes());
        for (const int side : {8, 16, 32})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(late.actualSize(QSize(side, side), mode), made.actualSize(QSize(side, side), mode));
                // The side and the mode are printed so that a failure names its case.
                EXPECT_EQ(late.pixmap(side, mode).toImage(), made.pixmap(side, mode).toImage()) << side << " " << mode;
            }
    }
}

// Every other icon is Fusion's own.
TEST(AppStyle, GivesFusionsOtherIcons)
{
    const AppStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // These two stand for the icons `AppStyle` does not draw itself.
    for (const QStyle::StandardPixmap which : {QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowDown})
        EXPECT_EQ(style.standardIcon(which).pixmap(16).toImage(), fusion->standardIcon(which).pixmap(16).toImage());
}
