#pragma once

#include <QWidget>

class SidebarButton;
class SmallCaps;

// The sidebar's top strip: the wordmark and the button that hides the sidebar. The whole strip
// moves the window, as a title bar would.
class SidebarTop : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 52; // level with the editor's top bar

    explicit SidebarTop(QWidget* parent = nullptr);


signals:
    // The sidebar button was clicked.
    void sidebarToggleRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    SmallCaps* wordmark_;
    SidebarButton* sidebarButton_;
};
