#pragma once

#include "engine/questions-file.h"

#include <QObject>
#include <future>
#include <memory>

class MainWindow;
class Practice;
class Script;
class WindowSteps;

// The application: the fonts, the one Practice of the process, and its one window.
class TavolinApp : public QObject
{
    Q_OBJECT
public:
    // Registers the fonts, makes the Practice from the process environment and shows the
    // window. A QApplication must exist first.
    TavolinApp();
    // The same with the questions file of readQuestions and the font configuration of
    // readFontConfiguration, both under way since before Qt started.
    TavolinApp(std::future<QuestionsFile> questions, std::future<void> fontConfiguration);
    ~TavolinApp() override;

    // Reads the questions file of the process environment on a thread of its own. Needs no
    // QApplication, so main can start it first.
    static std::future<QuestionsFile> readQuestions();
    // Reads the system's font configuration and its caches on a thread of its own, the slowest
    // step of the first use of a font. Needs no QApplication either.
    static std::future<void> readFontConfiguration();

    Practice& practice() const { return *practice_; }
    MainWindow& window() const { return *window_; }
    Script& script() const { return *script_; }

    // The one dark look of every widget, the platform's included.
    static void applyDarkLook();

private:
    static void prepareFirstFrame(const std::future<QuestionsFile>& questions);

    std::unique_ptr<Practice> practice_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<Script> script_; // plays on the engine, so it goes before it
    WindowSteps* steps_;
};
