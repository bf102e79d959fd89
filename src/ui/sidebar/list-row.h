#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class Glow;
class QPainter;
class SpringSet;

// What a click on a control of a row asks for. Each control names the one operation the
// sidebar calls for it, with the id of the group, level, section, lesson or question (or of
// the LeetCode 75 section, or the track's number).
struct RowPress
{
    enum class Control {
        foldGroup, foldSection,
        checkGroup, checkTopic, checkSection, checkLesson,
        showGroup, showTopic, showSection, showLesson,
        open,
        foldLeetCode, goOnTrack, // a LeetCode 75 section's id; a track's number
        foldTrackLesson,
        openLink, // an address in a row's text
    };
    Control control;
    QString id;

    friend bool operator==(const RowPress&, const RowPress&) = default;
};

// A part of a row that takes clicks: where it is, what a click asks for (or the view flag
// of the list it flips), and the texts of its tooltip and of its accessible name.
struct Zone
{
    QRectF rect;
    std::optional<RowPress> press;
    QString flips; // key of a list's own open flag, when the zone has no press
    QString tooltip;
    QString name;
    bool enabled = true;
};

// What a row needs to paint beyond its own data: where it is, which of its zones the pointer
// is over or holds down, and the list's moving values.
struct RowLook
{
    QRectF rect;
    int hovered = -1; // index into zones(rect); -1 for none
    int pressed = -1;
    const SpringSet& motion;
    const Glow& glow;
};

// One row of a list that paints its own rows. Rows are values built from the engine's state
// for one redraw; the list lays them out, paints those in sight and finds what a click hits.
class ListRow
{
public:
    // The list a group, level or waiting row stands in: the one by level or the one by lesson.
    enum class Way { level, lesson };

    virtual ~ListRow() = default;

    virtual qreal height(qreal width, const SpringSet& motion) const = 0;
    virtual void paint(QPainter& painter, const RowLook& look) const = 0;
    virtual QList<Zone> zones(const QRectF&, const SpringSet&) const { return {}; }
    // Tells the list the values this row moves towards (a bar's fill, a mark's scale).
    virtual void aim(SpringSet&) const {}
    // The identity the list scrolls to, if the row has one.
    virtual QString identity() const { return {}; }
};

using Row = std::shared_ptr<const ListRow>;

// One item of the list's stack: rows always shown, and rows shown under them unless the
// block is folded. The rows under it enter and leave sliding from under the head and fading.
struct ListBlock
{
    QList<Row> head;
    QList<Row> body;
    QString fold; // the key of the fold's motion; empty when the block never folds
    bool folded = false;
};
