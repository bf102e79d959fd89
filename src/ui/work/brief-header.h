#pragma once

#include <QString>
#include <QWidget>

class SmallCaps;

// The small-capitals line over a question's title: its group at the leading edge and its lesson
// at the trailing edge, or the two stacked when one row is too narrow for both. The two are
// named "group" and "lesson".
class BriefHeader : public QWidget
{
    Q_OBJECT
public:
    explicit BriefHeader(QWidget* parent = nullptr);

    void setTexts(const QString& group, const QString& lesson);
    // Whether `width` is too narrow for one row.
    bool stacks(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SmallCaps* group_;
    SmallCaps* lesson_;
};
