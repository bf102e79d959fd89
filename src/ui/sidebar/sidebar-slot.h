#pragma once

#include <QWidget>

class Practice;
class SidebarTop;

// The sidebar's place at the window's leading edge, the root of its area: its top strip on the
// side colour, with a rule at its trailing edge.
class SidebarSlot : public QWidget
{
    Q_OBJECT
public:
    static constexpr int width = 400;
    explicit SidebarSlot(Practice& practice, QWidget* parent = nullptr);

    SidebarTop* top() const { return top_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Practice& practice_;
    SidebarTop* top_;
};
