#include "app/tavolin-app.h"

#include <QApplication>
#include <QThread>

int main(int argc, char** argv)
{
    // Qt takes the first thread that asks for its thread data for its main thread; this one asks
    // before the reader below can.
    QThread::currentThread();
    // The questions file is read while Qt starts up.
    std::future<QuestionsFile> questions = TavolinApp::readQuestions();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tavolin");
    TavolinApp tavolin(std::move(questions));
    return QApplication::exec();
}
