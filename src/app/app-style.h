#pragma once

#include <QProxyStyle>

// The Fusion look, except that the icons of buttons that are hidden at start (the menu bar's
// overflow arrow) are read from their image files only when first drawn: reading the first image
// of the process looks through every image format plugin.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    AppStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
