#pragma once

#include <QWidget>

class MainButtonStyle;
class MiniScore;
class QLabel;
class SidebarButton;
struct Share;

// What the work area shows when no question is on screen: nothing is checked, and one button
// that checks everything. The line under the title is named "hint".
class NothingChecked : public QWidget
{
    Q_OBJECT
public:
    explicit NothingChecked(QWidget* parent = nullptr);

    // Whether questions are chosen by lesson rather than by level: the words say which.
    void setByLessons(bool byLessons);
    // An empty bank shows the bare ground.
    void setBankEmpty(bool empty);
    void setSidebarOpen(bool open);
    // The overall share, for the mini score.
    void setOverall(const Share& overall);

    QLabel* title() const { return title_; }
    MainButtonStyle* checkAll() const { return checkAll_; }
    SidebarButton* sidebarButton() const { return sidebarButton_; }
    MiniScore* miniScore() const { return miniScore_; }

signals:
    void checkAllRequested();
    // The sidebar button or the mini score was clicked.
    void sidebarToggleRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* middle_;
    QLabel* title_;
    QLabel* hint_;
    MainButtonStyle* checkAll_;
    QWidget* corner_;
    SidebarButton* sidebarButton_;
    MiniScore* miniScore_;
};
