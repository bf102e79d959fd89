#pragma once

#include <QMainWindow>

class Menus;
class Practice;
class RootView;

// The application's one window: the menus above the root view, dark, on the editor colour.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr QSize defaultSize{1440, 900};

    explicit MainWindow(Practice& practice, QWidget* parent = nullptr);

    RootView* root() const { return root_; }
    Menus* menus() const { return menus_; }

    // Sizes the window so that its content, below the menu bar, is `size` points.
    void setContentSize(QSize size);

private:
    RootView* root_;
    Menus* menus_;
};
