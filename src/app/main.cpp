#include "app/tavolin-app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tavolin");
    TavolinApp tavolin;
    return QApplication::exec();
}
