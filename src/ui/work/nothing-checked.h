#pragma once

#include <QWidget>

class MainButtonStyle;
class MiniScore;
class Practice;
class QLabel;
class SidebarButton;

// What the work area shows when no question is on screen: nothing is checked, and one button
// that checks everything.
class NothingChecked : public QWidget
{
    Q_OBJECT
public:
    explicit NothingChecked(Practice& practice, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    QLabel* hint() const { return hint_; }
    MainButtonStyle* checkAll() const { return checkAll_; }
    SidebarButton* sidebarButton() const { return sidebarButton_; }
    MiniScore* miniScore() const { return miniScore_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QWidget* middle_;
    QLabel* title_;
    QLabel* hint_;
    MainButtonStyle* checkAll_;
    QWidget* corner_;
    SidebarButton* sidebarButton_;
    MiniScore* miniScore_;
};
