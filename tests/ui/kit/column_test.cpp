#include "ui/kit/column.h"

#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A part as tall as its width asks, counting the widths it was asked at.
class Part : public QWidget
{
public:
    explicit Part(int area) : area_(area)
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        asked.insert(width);
        return area_ / qMax(width, 1);
    }
    QSize sizeHint() const override { return {120, 20}; }

    mutable QSet<int> asked;

private:
    int area_;
};

// A column of two parts and a row holding a nested column, as the views column holds its brief.
template <typename Outer>
struct Parts
{
    Outer outer;
    Column* inner = new Column;
    Part* top = new Part(40000);
    Part* nested = new Part(90000);
    Parts()
    {
        auto* column = new QVBoxLayout(&outer);
        column->setContentsMargins(30, 16, 30, 28);
        column->addWidget(top);
        auto* rows = new QVBoxLayout(inner);
        rows->setContentsMargins(11, 9, 12, 9);
        rows->addWidget(nested);
        column->addWidget(inner);
        outer.setContentsMargins(2, 3, 4, 5);
    }
};

// Its hint is a plain widget's but for the height QWidget lays out at the hint's width, and
// no part is asked a height for a width it was not given.
TEST(Column, HintsItsLayoutsSizeWithoutAskingHeightsForWidths)
{
    Parts<Column> column;
    Parts<QWidget> plain;
    const QSize hint = column.outer.sizeHint();
    EXPECT_TRUE(column.top->asked.isEmpty());
    EXPECT_TRUE(column.nested->asked.isEmpty());
    EXPECT_EQ(hint.width(), plain.outer.sizeHint().width());
    EXPECT_FALSE(plain.top->asked.isEmpty()) << "a plain widget's hint asks its parts";
    EXPECT_EQ(hint, column.outer.layout()->sizeHint() + QSize(6, 8));
}

// Laid out at a width, it is as tall as a plain widget, and its parts were asked at the widths
// they take there alone.
TEST(Column, IsAsTallAsAPlainWidgetAtEveryWidth)
{
    for (const int width : {400, 250, 900}) {
        SCOPED_TRACE(width);
        Parts<Column> column;
        Parts<QWidget> plain;
        EXPECT_EQ(column.outer.heightForWidth(width), plain.outer.heightForWidth(width));
        EXPECT_EQ(column.top->asked, QSet<int>{width - 6 - 60});
        EXPECT_EQ(column.nested->asked, QSet<int>{width - 6 - 60 - 23});
    }
}

} // namespace
