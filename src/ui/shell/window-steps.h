#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <optional>

class Practice;
class QWidget;

// The script steps that act on the application's window: "picture" writes a PNG of it,
// "size" resizes it after a moment, "stress" resizes it 400 times and ends the process.
class WindowSteps : public QObject
{
    Q_OBJECT
public:
    explicit WindowSteps(Practice& practice, QObject* parent = nullptr);

    // Runs one step given by its words, the step's name first.
    void run(const QStringList& words);

    // The window "size", "stress" and "picture" act on: the first visible one that can be the
    // main window (no sheet, no popup). Only sheets are dialogs here, so the window a picture
    // takes, the first that is not a sheet, is this one too.
    static QWidget* mainWindow();
    // The window's content, with a sheet shown over it drawn over a 25 % black veil.
    static QImage picture(QWidget* window);
    // The two numbers of a "size" argument such as "1200x800"; none unless there are exactly two.
    static std::optional<QSize> sizeArgument(const QStringList& words);
    // The content size of the stress run's resize number `a` (1 to 399).
    static QSize stressSize(int a);
    static void setContentSize(QWidget* window, QSize size);

private:
    void picture(const QString& path);
    void size(QSize size);
    void stress();
    void stressStep();

    Practice& practice_;
    QPointer<QWidget> stressed_;
    int resizes_ = 0;
};
