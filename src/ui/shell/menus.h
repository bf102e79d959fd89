#pragma once

#include <QObject>
#include <QPointer>

class Practice;
class QAction;
class QMainWindow;
class QMenu;
class Round;

// The window's menus: File, Edit, Practice and View. Every action calls one Practice
// operation; titles and enabled states follow the engine's observed fields.
class Menus : public QObject
{
    Q_OBJECT
public:
    Menus(Practice& practice, QMainWindow& window);

    // Reads every title and enabled state from the engine as it stands.
    void update();

private:
    void buildFile(QMainWindow& window);
    void buildEdit(QMainWindow& window);
    void buildPractice(QMainWindow& window);
    void buildView(QMainWindow& window);
    void follow(const Round* round);

    Practice& practice_;
    QMenu* practiceMenu_ = nullptr;
    QAction* refresh_ = nullptr;
    QAction* submit_ = nullptr;
    QAction* answer_ = nullptr;
    QAction* back_ = nullptr;
    QAction* next_ = nullptr;
    QAction* leave_ = nullptr;
    QAction* startOver_ = nullptr;
    QAction* checkAll_ = nullptr;
    QAction* sections_ = nullptr;
    QAction* filter_ = nullptr;
    QPointer<const Round> followed_;
};
