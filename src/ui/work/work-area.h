#pragma once

#include <QPointer>
#include <QWidget>

class EditorBar;
class EditorColumn;
class Grip;
class NothingChecked;
class Practice;
class Round;
class ScoreLine;
class ViewsColumn;

// Everything beside the sidebar: for the round on screen, the editor column and the views
// column over the editor bar and the score line, with the grip on the boundary; with no round,
// the "Nothing is checked" panel. The root of its area: it gives each part what it shows and
// connects what a part asks for to the one operation of the engine that does it.
class WorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit WorkArea(Practice& practice, QWidget* parent = nullptr);

    ViewsColumn* viewsColumn() const { return views_; }
    bool dragging() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectRequests();
    void toggleSidebar();
    void showRound();
    void showBank();
    void showNothingChecked();
    void redrawSidebar();
    void redrawOverall();
    void redrawChoosing();
    void redrawState();
    void redrawTrackLine();
    void place();

    Practice& practice_;
    QPointer<const Round> round_;
    NothingChecked* nothing_ = nullptr;
    EditorColumn* editor_;
    ViewsColumn* views_;
    EditorBar* bar_;
    ScoreLine* scoreLine_;
    Grip* grip_;
    bool partsShown_ = true;
};
