#pragma once

#include <QMainWindow>

class Practice;

// The application's one window: the menus above the root view, dark, on the editor colour.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{1440, 900};

    explicit MainWindow(Practice& practice, QWidget* parent = nullptr);

    // Sizes the window so that its content, below the menu bar, is `size` points.
    void setContentSize(QSize size);
};
