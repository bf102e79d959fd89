#pragma once

#include <QPointer>
#include <QWidget>

class CopyButton;
class MiniScore;
class Practice;
class QLabel;
class QuietButtonStyle;
class Round;
class SidebarButton;

// The bar over the editor: the sidebar controls while the sidebar is closed, the file name,
// "Copy for Xcode", and "Start over" while the code differs from the starter.
class EditorTop : public QWidget
{
    Q_OBJECT
public:
    EditorTop(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);

    SidebarButton* sidebarButton() const { return sidebarButton_; }
    MiniScore* miniScore() const { return miniScore_; }
    QLabel* fileName() const { return file_; }
    CopyButton* copyButton() const { return copy_; }
    QuietButtonStyle* startOver() const { return startOver_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();

    Practice& practice_;
    QPointer<Round> round_;
    SidebarButton* sidebarButton_;
    MiniScore* miniScore_;
    QWidget* rule_;
    QLabel* file_;
    CopyButton* copy_;
    QuietButtonStyle* startOver_;
};
