#pragma once

#include "engine/showing.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <optional>

class Practice;
class QLabel;
class Sidebar;
class Spring;
class WorkArea;

// What fills the window: the sidebar beside the work area, the load error over both, and the
// two sheets (the refresh window and the question sheet) that engine fields bring up.
class RootView : public QWidget
{
    Q_OBJECT
public:
    explicit RootView(Practice& practice, QWidget* parent = nullptr);

    // The question sheet's height for a window of `windowHeight` points.
    static int sheetHeight(double windowHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr QSize minimum{1100, 700};
    // The question sheet leaves this much of the window's height, and keeps within these.
    static constexpr int sheetGap = 90;
    static constexpr int sheetShortest = 420;
    static constexpr int sheetTallest = 760;
    // The load error's card: its text at most this wide, this far inside the card, and the card
    // this far from the window's edges at the least.
    static constexpr int errorTextWidth = 560;
    static constexpr int errorPadding = 24;
    static constexpr int errorMargin = 24;
    static constexpr double slideResponse = 0.34;

    void place();
    void showLoadError();
    void followSidebar();
    void followRefreshing();
    void followSheet();
    QDialog* sheet(QWidget* content);

    Practice& practice_;
    double windowHeight_ = 900;
    Sidebar* sidebar_;
    WorkArea* workArea_;
    QWidget* loadError_;
    QLabel* loadErrorText_;
    Spring* slide_;
    QPointer<QDialog> refreshSheet_;
    QPointer<QDialog> questionSheet_;
    std::optional<SheetSubject> sheetShown_;
};
