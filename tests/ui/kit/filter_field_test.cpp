/*
 * Drives a FilterField with real key and mouse events. The fixture shows and activates the field
 * and reaches its line edit and clear button by object name. The tests check that only the user's
 * edits emit filterEdited, that the clear button shows only while there is text, and how Escape
 * and clicks move the field into and out of typing.
 */
#include "ui/paint.h"
#include "ui/kit/filter-field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FilterFieldTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    void SetUp() override
    {
        field.resize(300, FilterField::height);
        field.show();
        field.activateWindow();
        // ASSERT stops here if the window never becomes active, because the focus-dependent checks
        // would otherwise fail for an unrelated reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    }

    // Both helpers dereference the found child, so they rely on the field naming its children
    // "text" and "clear".
    QLineEdit& text() { return *field.findChild<QLineEdit*>(QStringLiteral("text")); }
    QAbstractButton& clear() { return *field.findChild<QAbstractButton*>(QStringLiteral("clear")); }

    FilterField field;
};

TEST_F(FilterFieldTest, TypingReportsTheTextAndTheClearButtonEmptiesIt)
{
    QSignalSpy edited(&field, &FilterField::filterEdited);
    EXPECT_FALSE(clear().isVisible());
    field.startTyping();
    QTest::keyClicks(&text(), "dp");
    // One signal per key: "d", then "dp".
    EXPECT_EQ(edited.size(), 2);
    EXPECT_EQ(edited.last().at(0).toString(), "dp");
    ASSERT_TRUE(clear().isVisible());
    EXPECT_EQ(clear().toolTip(), "Clear the filter");
    QTest::mouseClick(&clear(), Qt::LeftButton);
    EXPECT_EQ(edited.last().at(0).toString(), "");
    EXPECT_EQ(field.filter(), "");
    EXPECT_FALSE(clear().isVisible());
}

TEST_F(FilterFieldTest, EscapeEmptiesTheTextAndASecondEscapeLeavesTheField)
{
    QSignalSpy edited(&field, &FilterField::filterEdited);
    field.startTyping();
    QTest::keyClicks(&text(), "tree");
    QTest::keyClick(&text(), Qt::Key_Escape);
    EXPECT_EQ(field.filter(), "");
    EXPECT_EQ(edited.last().at(0).toString(), "");
    EXPECT_TRUE(field.typing());
    QTest::keyClick(&text(), Qt::Key_Escape);
    EXPECT_FALSE(field.typing());
    EXPECT_EQ(edited.size(), 5) << "four letters and one clearing; leaving says nothing";
}

TEST_F(FilterFieldTest, AFilterSetFromOutsideIsShownAndNotReported)
{
    QSignalSpy edited(&field, &FilterField::filterEdited);
    field.setFilter(QStringLiteral("graphs"));
    EXPECT_EQ(text().text(), "graphs");
    EXPECT_TRUE(clear().isVisible());
    EXPECT_TRUE(edited.isEmpty());
}

TEST_F(FilterFieldTest, AClickAnywhereStartsTyping)
{
    // Focus is removed first, so the click is the only thing that can turn typing on.
    text().clearFocus();
    ASSERT_FALSE(field.typing());
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(5, FilterField::height / 2));
    EXPECT_TRUE(field.typing());
}

} // namespace
