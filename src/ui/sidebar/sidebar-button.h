#pragma once

#include "ui/kit/styled-button.h"

// The small button that opens or closes the sidebar: a sidebar outline on a rounded ground that
// shows under the pointer. `label` is its tooltip and accessible name; its owner connects the
// click.
class SidebarButton : public StyledButton
{
    Q_OBJECT
public:
    explicit SidebarButton(const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(30, 28); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
