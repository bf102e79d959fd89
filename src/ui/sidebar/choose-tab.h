#pragma once

#include "ui/kit/styled-button.h"

class Spring;

// One way of choosing questions as a tab: its title in small capitals over a bar in the
// accent colour while chosen. Which tab is chosen is set from outside; a click only says so.
class ChooseTab : public StyledButton
{
    Q_OBJECT
public:
    static constexpr double response = 0.3;

    ChooseTab(const QString& title, const QString& tooltip, QWidget* parent = nullptr);

    bool chosen() const { return isChecked(); }
    // Chooses or leaves the tab, the change glides on a spring.
    void setChosen(bool chosen);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    QFont titleFont() const;

    Spring* shown_;
};
