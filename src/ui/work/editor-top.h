#pragma once

#include <QPointer>
#include <QWidget>

class CopyButton;
class MiniScore;
class QLabel;
class QuietButtonStyle;
class Round;
class SidebarButton;
struct Share;

// The bar over the editor: the sidebar controls while the sidebar is closed, the file name,
// "Copy for Xcode", and "Start over" while the code differs from the starter.
class EditorTop : public QWidget
{
    Q_OBJECT
public:
    explicit EditorTop(QWidget* parent = nullptr);

    void setRound(const Round* round);
    void setSidebarOpen(bool open);
    // The overall share, for the mini score.
    void setOverall(const Share& overall);

    SidebarButton* sidebarButton() const { return sidebarButton_; }
    MiniScore* miniScore() const { return miniScore_; }
    QLabel* fileName() const { return file_; }
    QuietButtonStyle* startOver() const { return startOver_; }

signals:
    // The sidebar button or the mini score was clicked.
    void sidebarToggleRequested();
    void startOverRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();

    QPointer<const Round> round_;
    bool sidebarOpen_ = true;
    SidebarButton* sidebarButton_;
    MiniScore* miniScore_;
    QWidget* rule_;
    QLabel* file_;
    CopyButton* copy_;
    QuietButtonStyle* startOver_;
};
