#include "app/tavolin-app.h"

#include "app/app-style.h"
#include "engine/practice.h"
#include "engine/script.h"
#include "text/system-font.h"
#include "ui/kit/theme.h"
#include "ui/shell/main-window.h"
#include "ui/shell/window-steps.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <chrono>
#include <fontconfig/fontconfig.h>

TavolinApp::TavolinApp() : TavolinApp(readQuestions(), readFontConfiguration()) {}

// The questions file, the engine's slowest step at start-up, is read and decoded on another
// thread while the fonts are registered; neither needs the other.
TavolinApp::TavolinApp(std::future<QuestionsFile> questions, std::future<void> fontConfiguration)
{
    // The first widget that names itself connects the platform's accessibility bridge to the
    // session bus, and waits for it; where there is no bus yet, the bus library forks a launcher,
    // which marks every page of the process copy-on-write. Done first, the wait falls while the
    // reader works, and the fork happens while the process is small. Qt's font database takes
    // faces from any thread, so they are registered beside that wait, and the system fonts
    // settled beside both, all in before the first font is asked for.
    const std::shared_future<void> configured = fontConfiguration.share();
    const auto onceConfigured = [&configured](void (*step)()) {
        return std::async(std::launch::async, [configured, step] {
            configured.wait();
            step();
        });
    };
    std::future<void> faces = onceConfigured(Theme::registerFonts);
    std::future<void> systemFonts = onceConfigured(SystemFont::settle);
    QAccessible::isActive();
    faces.get();
    systemFonts.get();
    prepareFirstFrame(questions);
    applyDarkLook();
    practice_ = std::make_unique<Practice>(QProcessEnvironment::systemEnvironment(), nullptr, nullptr,
                                           std::move(questions));
    window_ = std::make_unique<MainWindow>(*practice_);
    // A script, if any, starts once the event loop runs, so its window steps find the window.
    steps_ = new WindowSteps(*practice_, this);
    script_ = std::make_unique<Script>(*practice_);
    script_->windowStep = [steps = steps_](const QStringList& words) { steps->run(words); };
    script_->start();
    window_->show();
}

std::future<QuestionsFile> TavolinApp::readQuestions()
{
    return std::async(std::launch::async, QuestionsFile::read, QProcessEnvironment::systemEnvironment(),
                      QuestionsFile::bundledCourse());
}

// Fontconfig loads its configuration once per process, on the first use of a font, and Qt's
// first font asks for it on the main thread. Loaded here first, it is ready by then; fontconfig
// keeps it for the whole process, so Qt takes the same one.
std::future<void> TavolinApp::readFontConfiguration()
{
    return std::async(std::launch::async, [] { FcInit(); });
}

// Loads the faces while the questions file is still being read and the time would go to waiting,
// one at a time, so that the first frame finds them ready.
void TavolinApp::prepareFirstFrame(const std::future<QuestionsFile>& questions)
{
    Theme::loadFaces([&questions] { return questions.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
}

TavolinApp::~TavolinApp()
{
    window_.reset();
}

void TavolinApp::applyDarkLook()
{
    QApplication::setStyle(new AppStyle);
    QApplication::setFont(Theme::platformFont());
    QPalette dark;
    dark.setColor(QPalette::Window, Theme::editor());
    dark.setColor(QPalette::WindowText, Theme::ink());
    dark.setColor(QPalette::Base, Theme::paper());
    dark.setColor(QPalette::AlternateBase, Theme::card());
    dark.setColor(QPalette::Text, Theme::ink());
    dark.setColor(QPalette::PlaceholderText, Theme::ink3());
    dark.setColor(QPalette::Button, Theme::raise());
    dark.setColor(QPalette::ButtonText, Theme::ink());
    dark.setColor(QPalette::BrightText, Theme::ink());
    dark.setColor(QPalette::Highlight, Theme::accent());
    dark.setColor(QPalette::HighlightedText, Theme::onAccent());
    dark.setColor(QPalette::ToolTipBase, Theme::card());
    dark.setColor(QPalette::ToolTipText, Theme::ink());
    dark.setColor(QPalette::Link, Theme::accent());
    dark.setColor(QPalette::Light, Theme::raise());
    dark.setColor(QPalette::Midlight, Theme::card());
    dark.setColor(QPalette::Mid, Theme::paper());
    dark.setColor(QPalette::Dark, Theme::well());
    dark.setColor(QPalette::Shadow, Theme::well());
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, Theme::ink4());
    QApplication::setPalette(dark);
}
