#pragma once

#include <QWidget>
#include <optional>

class Bar;
class FramedButtonStyle;
class Practice;
class QLabel;
class QTimer;
struct Refreshing;

// The small window over the practice while a refresh the learner asked for runs, and until its
// outcome has been read: what is asked, a progress line, the bytes so far, and one button. Its
// labels are named "message" and "bytes".
class RefreshWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RefreshWindow(Practice& practice, QWidget* parent = nullptr);

    static QString message(const std::optional<Refreshing>& refreshing);
    static QString buttonTitle(const std::optional<Refreshing>& refreshing);

    FramedButtonStyle* button() const { return button_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redraw();
    void frame();

    Practice& practice_;
    QLabel* message_;
    Bar* line_;
    QLabel* bytes_;
    FramedButtonStyle* button_;
    QTimer* frames_;
};
