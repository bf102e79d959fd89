#pragma once

#include "bank/question.h"

#include <QList>
#include <QUuid>
#include <QWidget>
#include <optional>

class ChooseBy;
class FilterField;
class LeetCodeFoot;
class Overall;
class Practice;
class Rule;
class SidebarFoot;
class SidebarList;
class SidebarTop;
class TrackView;
struct ListBlock;
struct RowPress;

// The sidebar at the window's leading edge: its top strip, the overall score, the ways of
// choosing, the list of groups and levels or sections and lessons (or of what the filter
// found, or the LeetCode 75), and the foot with the filter. Every control calls one operation of the engine;
// the sidebar keeps nothing of its own beyond what its views show.
class Sidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int width = 400;
    static constexpr int placeDelay = 60; // milliseconds before the LeetCode 75 is scrolled to

    explicit Sidebar(Practice& practice, QWidget* parent = nullptr);

    SidebarTop* top() const { return top_; }
    Overall* overall() const { return overall_; }
    ChooseBy* chooseBy() const { return chooseBy_; }
    SidebarList* list() const { return list_; }
    SidebarFoot* foot() const { return foot_; }
    LeetCodeFoot* leetCodeFoot() const { return leetCodeFoot_; }
    // The view of the track the learner is on, in place of everything under the top strip;
    // null while off every track.
    TrackView* trackView() const { return trackView_; }

    // The message of an empty bank, naming where the questions come from.
    static QString onTheirWay(const QString& host);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(const RowPress& press);
    void redrawOverall();
    void redrawChoice();
    void redrawList();
    void redrawFoot();
    void redrawLeetCodeFoot();
    QList<ListBlock> blocks();
    void followFlash();
    void followFilter();
    void placeLeetCode();
    void followTrack();
    bool filtering() const;
    bool byLeetCode() const;
    // The filter field of the foot in sight.
    FilterField* field() const;
    void showFilter();
    const QList<Question>& matching();

    Practice& practice_;
    SidebarTop* top_;
    Overall* overall_;
    ChooseBy* chooseBy_;
    SidebarList* list_;
    SidebarFoot* foot_;
    LeetCodeFoot* leetCodeFoot_;
    Rule* rule_;
    TrackView* trackView_ = nullptr;
    std::optional<QList<Question>> matching_; // the bank's questions the filter finds, once per filter
    std::optional<QUuid> flash_;
    bool placed_ = false;
};
