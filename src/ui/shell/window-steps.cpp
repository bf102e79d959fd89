/*
 * Carries out the script steps that act on the application's window. run() picks a step by its
 * first word. picture grabs the window's content, and any sheet over it, and writes a PNG at once.
 * size and stress wait on single-shot timers and look for the window only when those fire. stress
 * resizes the window through setContentSize every 12 ms in stressStep, counting in resizes_, and
 * ends the process through Practice: 0 once the count is reached, 1 if the window is gone.
 * stressed_ is a QPointer, so a destroyed window reads as null.
 */
#include "ui/shell/window-steps.h"

#include "engine/practice.h"
#include "ui/shell/main-window.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

bool isPlainWindow(const QWidget* widget)
{
    // Top-level, visible, of plain Qt::Window type (so no popup or tool window), and not a
    // QDialog, so sheets are skipped.
    return widget->isWindow() && widget->isVisible() && widget->windowType() == Qt::Window
        && !qobject_cast<const QDialog*>(widget);
}

// A window's content: what lies below its menu bar.
QWidget* contentOf(QWidget* window)
{
    // A QMainWindow with a central widget gives that widget, leaving out the menu bar; any other
    // window is its own content.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}

// The sheet shown over a window, if any: a visible window-modal dialog that belongs to it.
QDialog* sheetOver(QWidget* window)
{
    // Returns the first visible dialog whose parent lies in this window.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog && dialog->isVisible() && dialog->parentWidget() && dialog->parentWidget()->window() == window)
            return dialog;
    }
    return nullptr;
}

} // namespace

WindowSteps::WindowSteps(Practice& practice, QObject* parent) : QObject(parent), practice_(practice) {}

void WindowSteps::run(const QStringList& words)
{
    if (words.isEmpty())
        return;
    const QString& name = words.first();
    // The remaining words are joined with ':' into one path, so ["picture", "C", "/shot.png"]
    // gives "C:/shot.png".
    if (name == QLatin1String("picture"))
        picture(words.mid(1).join(QLatin1Char(':')));
    else if (name == QLatin1String("size")) {
        if (const std::optional<QSize> wanted = sizeArgument(words))
            size(*wanted);
    } else if (name == QLatin1String("stress"))
        stress();
}

QWidget* WindowSteps::mainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (isPlainWindow(top))
            return top;
    return nullptr;
}

QImage WindowSteps::picture(QWidget* window)
{
    QWidget* content = contentOf(window);
    // Premultiplied ARGB, so a QPainter can draw the veil and the sheet onto it.
    QImage image = content->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QDialog* sheet = sheetOver(window);
    if (!sheet)
        return image;
    const QImage drawn = sheet->grab().toImage();
    // The sheet is a separate top-level window, so its offset comes from the two global positions.
    const QPoint at = sheet->mapToGlobal(QPoint(0, 0)) - content->mapToGlobal(QPoint(0, 0));
    QPainter painter(&image);
    // Veils all of the content in 25% black, then draws the sheet at its offset over the veil.
    painter.fillRect(QRect(QPoint(0, 0), content->size()), QColor::fromRgbF(0, 0, 0, 0.25));
    painter.drawImage(QRect(at, sheet->size()), drawn);
    return image;
}

std::optional<QSize> WindowSteps::sizeArgument(const QStringList& words)
{
    // The words after the name are joined with nothing between them and split at 'x': ["size",
    // "1200x800"] gives 1200 by 800, "1200.6x800" rounds to 1201, and "12x8x4" has three parts and
    // gives none.
    const QStringList numbers = words.mid(1).join(QString()).split(QLatin1Char('x'));
    if (numbers.size() != 2)
        return std::nullopt;
    bool wide = false, tall = false;
    const double width = numbers.at(0).toDouble(&wide);
    const double height = numbers.at(1).toDouble(&tall);
    if (!wide || !tall)
        return std::nullopt;
    return QSize(qRound(width), qRound(height));
}

QSize WindowSteps::stressSize(int a)
{
    // a = 0 gives 1100 by 1100; a = 11 gives |sin 1| ≈ 0.841, so 589 + 1100 = 1689 wide. Widths
    // stay within 1100 to 1800 and heights within 700 to 1100.
    return QSize(qRound(std::abs(std::sin(a / 11.0)) * 700 + 1100), qRound(std::abs(std::cos(a / 7.0)) * 400 + 700));
}

void WindowSteps::setContentSize(QWidget* window, QSize size)
{
    // A MainWindow sets its content size itself; any other window is resized whole.
    if (auto* main = qobject_cast<MainWindow*>(window))
        main->setContentSize(size);
    else
        window->resize(size);
}

// A picture that cannot be taken or written leaves nothing behind.
void WindowSteps::picture(const QString& path)
{
    QWidget* window = mainWindow();
    if (path.isEmpty() || !window)
        return;
    // The result of save is not checked.
    picture(window).save(path, "PNG");
}

void WindowSteps::size(QSize size)
{
    // The window is looked up when the timer fires 1500 ms later; with none, nothing happens.
    QTimer::singleShot(1500, this, [size] {
        if (QWidget* window = mainWindow())
            setContentSize(window, size);
    });
}

void WindowSteps::stress()
{
    QTimer::singleShot(2000, this, [this] {
        stressed_ = mainWindow();
        if (!stressed_) {
            practice_.printLine("no window");
            practice_.exitWith(1);
            return;
        }
        // Starts from 1100 by 1100 and paints at once before the first step.
        setContentSize(stressed_, QSize(1100, 1100));
        stressed_->repaint();
        resizes_ = 0;
        QTimer::singleShot(12, Qt::PreciseTimer, this, &WindowSteps::stressStep);
    });
}

void WindowSteps::stressStep()
{
    if (!stressed_) {
        practice_.printLine("no window");
        practice_.exitWith(1);
        return;
    }
    // Steps set resizes_ to 1 through 399, so with the first resize in stress() the window is
    // resized 400 times before the process exits with 0.
    if (resizes_ == 399) {
        practice_.printLine("RESIZED 400 TIMES, STILL RUNNING");
        practice_.exitWith(0);
        return;
    }
    ++resizes_;
    setContentSize(stressed_, stressSize(resizes_));
    // repaint paints at once, unlike a queued update, so every size is drawn before the next.
    stressed_->repaint();
    QTimer::singleShot(12, Qt::PreciseTimer, this, &WindowSteps::stressStep);
}
