#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Practice;

// Demonstration scripts: one line of steps that drives the engine unattended through the
// same operations the menus and views call. It reads and changes the engine only through
// Practice's public members.
class Script : public QObject {
    Q_OBJECT

public:
    explicit Script(Practice& practice, QObject* parent = nullptr);

    // Plays the script start-up was asked to play, if any, once the event loop runs, so that
    // whoever made the engine and its window can connect first.
    void start();
    // Plays a script: steps apart at ",", a step's words apart at ":".
    void demonstrate(const QString& script);

    // The steps that act on a window ("picture", "size", "stress"), with their words; the
    // application shell sets it, and without it those steps do nothing.
    std::function<void(const QStringList& words)> windowStep;

private:
    void example();
    void count();
    void writeXcode(const QString& path);
    void selfTest();

    Practice& practice_;
};
