/*
 * Sets up the one window: the root view as its central widget, the menus parented to it, a dark
 * palette, and a starting size.
 */
#include "ui/shell/main-window.h"

#include "ui/kit/theme.h"
#include "ui/shell/menus.h"
#include "ui/shell/root-view.h"

#include <QMenuBar>

MainWindow::MainWindow(Practice& practice, QWidget* parent)
    : QMainWindow(parent)
{
    auto* root = new RootView(practice, this);
    new Menus(practice, *this); // the window owns it
    setWindowTitle("Tavolin");
    setObjectName("main");
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Theme::editor());
    setPalette(dark);
    setCentralWidget(root);
    setContentSize(defaultSize);
}

void MainWindow::setContentSize(QSize size)
{
    // The menu bar's height is added so that the area under the bar, rather than the whole window,
    // gets the size asked for.
    resize(size.width(), size.height() + menuBar()->sizeHint().height());
}
