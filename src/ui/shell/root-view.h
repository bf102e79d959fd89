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

// What fills the window: the sidebar beside the work area, the load error over both, and the
// two sheets (the refresh window and the question sheet) that engine fields bring up.
class RootView : public QWidget
{
    Q_OBJECT
public:
    explicit RootView(Practice& practice, QWidget* parent = nullptr);

    // The question sheet's height for a window of `windowHeight` points.
    static int sheetHeight(double windowHeight);

    double windowHeight() const { return windowHeight_; }
    Sidebar* sidebar() const { return sidebar_; }
    QWidget* workArea() const { return workArea_; }
    QWidget* loadErrorPanel() const { return loadError_; }
    QLabel* loadErrorText() const { return loadErrorText_; }
    // The sheets while they are shown; null otherwise.
    QDialog* refreshSheet() const { return refreshSheet_; }
    QDialog* questionSheet() const { return questionSheet_; }
    // How far the sidebar is in, from 0 (gone) to 1 (fully in).
    double sidebarShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    void showLoadError();
    void followSidebar();
    void followRefreshing();
    void followSheet();
    QDialog* sheet(QWidget* content);

    Practice& practice_;
    double windowHeight_ = 900;
    Sidebar* sidebar_;
    QWidget* workArea_;
    QWidget* loadError_;
    QLabel* loadErrorText_;
    Spring* slide_;
    QPointer<QDialog> refreshSheet_;
    QPointer<QDialog> questionSheet_;
    std::optional<SheetSubject> sheetShown_;
};
