/*
 * Turns a track's lessons, and the points its rows reported, into lane lines, lesson-head marks
 * and step marks, then paints them. draw() builds everything from its Input alone. lanes() caches
 * that result until setInput or setAnchors replaces a value that really differs; both return
 * whether anything changed. paint() draws unlit lines first and lit lines over them, then the
 * marks, and skips anything outside the exposed band.
 */
#include "ui/tracks/lane-layer.h"

#include "ui/kit/key-mark.h"
#include "ui/kit/lesson-mark.h"
#include "ui/kit/step-box.h"
#include "ui/kit/theme.h"

#include <QPainter>
#include <algorithm>

namespace {

// Where one lesson's lane runs: from its head down through its anchored shown steps.
struct Span
{
    qreal headY = 0;
    QList<qreal> ys; // the steps', highest first
    qsizetype onPlace = 0; // the question on screen among ys, from 1; 0 when not there
    // A lesson with no anchored steps ends its lane at its head.
    qreal bottomY() const { return ys.isEmpty() ? headY : ys.last(); }
};

struct SideLane
{
    qreal from = 0;
    qreal to = 0;
    bool lit = false;
};

QPainterPath straight(qreal fromY, qreal toY)
{
    QPainterPath path(QPointF(LaneLayer::laneX, fromY));
    path.lineTo(LaneLayer::laneX, toY);
    return path;
}

// Leaves the lane, runs down at x and bends back into the lane at `to`.
QPainterPath sidePath(const SideLane& lane, qreal x)
{
    constexpr qreal lane0 = LaneLayer::laneX;
    QPainterPath path(QPointF(lane0, lane.from));
    // The path leaves the lane and reaches x 24 points lower. On the way back it rejoins the lane
    // at `to` after bending in over the last 24 points.
    path.cubicTo(QPointF(lane0, lane.from + 14), QPointF(x, lane.from + 8), QPointF(x, lane.from + 24));
    path.lineTo(x, lane.to - 24);
    path.cubicTo(QPointF(x, lane.to - 8), QPointF(lane0, lane.to - 14), QPointF(lane0, lane.to));
    return path;
}

// Side lanes take the lowest slot free of every lane they overlap, the higher-starting first.
QList<LaneLayer::Line> sideLines(QList<SideLane> lanes)
{
    // A stable sort keeps lanes with equal starts in their input order.
    std::stable_sort(lanes.begin(), lanes.end(), [](const SideLane& a, const SideLane& b) { return a.from < b.from; });
    QList<QList<SideLane>> taken; // taken[i - 1] holds the lanes in slot i
    QList<LaneLayer::Line> lines;
    for (const SideLane& lane : lanes) {
        // Ranges are open at their ends, so lanes that only touch at an end can share a slot.
        const auto overlaps = [&](const SideLane& other) { return other.from < lane.to && lane.from < other.to; };
        qsizetype slot = 0;
        // For A 0–100, B 50–150 and C 120–200: A takes the first slot, B overlaps A and takes the
        // second, and C overlaps only B and goes back to the first. Slot k is drawn at laneX +
        // slotWidth × (k + 1), so no side lane sits on the main lane.
        while (slot < taken.size() && std::any_of(taken[slot].cbegin(), taken[slot].cend(), overlaps))
            ++slot;
        if (slot == taken.size())
            taken.append(QList<SideLane>());
        taken[slot].append(lane);
        lines.append({sidePath(lane, LaneLayer::laneX + LaneLayer::slotWidth * qreal(slot + 1)), lane.lit});
    }
    return lines;
}

// Whether the step is the top of another Medium's track that the shown track nests it under.
bool isNestedTop(const LaneLayer::Input& input, const QString& step)
{
    if (!input.track.nested)
        return false;
    const auto number = input.track.nested->constFind(step);
    if (number == input.track.nested->cend())
        return false;
    const auto medium = input.tracksByNumber.constFind(*number);
    // It counts only when the mapped track exists, is not the shown track, and has this very step
    // as its question.
    return medium != input.tracksByNumber.cend() && medium->number != input.track.number && medium->question == step;
}

bool isClosed(const Bank::Track::Lesson& lesson, const QSet<QString>& right)
{
    // A lesson with no steps is never closed.
    return !lesson.steps.isEmpty()
        && std::all_of(lesson.steps.cbegin(), lesson.steps.cend(), [&](const QString& id) { return right.contains(id); });
}

} // namespace

LaneLayer::Lanes LaneLayer::draw(const Input& input)
{
    const QList<Bank::Track::Lesson>& lessons = input.track.lessons;
    Lanes lanes;

    // The heads and steps that reported where they are, and the span of every such lesson.
    QList<std::optional<Span>> spans(lessons.size());
    // When ids repeat, links made by standsOn go to the first lesson with that id.
    QHash<QString, qsizetype> indexOf; // the first lesson of each id
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        const Bank::Track::Lesson& lesson = lessons[i];
        if (!indexOf.contains(lesson.id))
            indexOf.insert(lesson.id, i);
        const auto head = input.anchors.constFind(LaneKey::head(lesson.id));
        // A lesson whose head reported no point is left out entirely, and its span stays empty.
        if (head == input.anchors.cend())
            continue;
        Span span{head->y(), {}};
        // A folded lesson shows only its head; its steps add no marks and no lane segments.
        if (!input.folded.contains(lesson.id)) {
            for (auto id = lesson.steps.crbegin(); id != lesson.steps.crend(); ++id) {
                const auto at = input.anchors.constFind(LaneKey::step(*id));
                if (at == input.anchors.cend())
                    continue;
                span.ys.append(at->y());
                if (input.onScreen == *id)
                    span.onPlace = span.ys.size();
                lanes.steps.append({*id, at->y(), input.right.contains(*id), input.nextUp == *id, input.onScreen == *id,
                                    isNestedTop(input, *id)});
            }
        }
        lanes.heads.append({lesson.id, span.headY, isClosed(lesson, input.right), input.lit.contains(lesson.id)});
        spans[i] = span;
    }

    // A lead-in runs from the top of the layer down to the first lesson's head, only when that
    // lesson reported, and it is lit when any lesson is lit.
    if (!lessons.isEmpty() && spans.first())
        lanes.lines.append({straight(0, spans.first()->headY), !input.lit.isEmpty()});

    // In the question's own lesson the lane is lit from the head down to the question only.
    const Bank::Track::Lesson* questionLesson = input.onScreen ? input.track.lesson(*input.onScreen) : nullptr;
    QList<SideLane> sideLanes;
    for (qsizetype i = 0; i < lessons.size(); ++i) {
        if (!spans[i])
            continue;
        const Bank::Track::Lesson& lesson = lessons[i];
        const Span& span = *spans[i];
        const bool lit = input.lit.contains(lesson.id);
        // In the question's own lesson, only the segments down to the question are lit; an onPlace
        // of 0 lights none of them. Every other lesson lights all its segments.
        const qsizetype litSegments = questionLesson && questionLesson->id == lesson.id ? span.onPlace : span.ys.size();

        qreal above = span.headY;
        for (qsizetype segment = 1; segment <= span.ys.size(); ++segment) {
            const qreal y = span.ys[segment - 1];
            // Segment k runs from the point above it to ys[k − 1]. With litSegments 2, the
            // head-to-first and first-to-second segments are lit.
            lanes.lines.append({straight(above, y), lit && segment <= litSegments});
            above = y;
        }

        for (const QString& below : lesson.standsOn) {
            const auto index = indexOf.constFind(below);
            // Links to unknown lessons, or to lessons with no span, are dropped.
            if (index == indexOf.cend() || !spans[*index])
                continue;
            const SideLane link{span.bottomY(), spans[*index]->headY, input.lit.contains(below)};
            // A link to the very next lesson runs straight down the lane. Any other link is routed
            // through a side lane.
            if (*index == i + 1)
                lanes.lines.append({straight(link.from, link.to), link.lit});
            else
                sideLanes.append(link);
        }
    }
    lanes.lines.append(sideLines(sideLanes));
    return lanes;
}

void LaneLayer::paint(QPainter& painter, const Lanes& lanes, const QRectF& exposed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Two passes, so lit lines always cover unlit ones where they cross.
    for (const bool lit : {false, true}) {
        painter.setPen(lit ? QPen(Theme::accent(), 2, Qt::SolidLine, Qt::FlatCap) : QPen(Theme::ruleStrong(), 1, Qt::SolidLine, Qt::FlatCap));
        for (const Line& line : lanes.lines) {
            const QRectF box = line.path.controlPointRect(); // no wider than a pen for a straight lane
            // The one-point margin keeps lines that end right at the exposed edge.
            if (line.lit == lit && box.bottom() >= exposed.top() - 1 && box.top() <= exposed.bottom() + 1)
                painter.drawPath(line.path);
        }
    }

    const auto frame = [](qreal y, qreal side) { return QRectF(laneX - side / 2, y - side / 2, side, side); };
    // The ring of the step on screen reaches furthest out from the lane.
    const QRectF reach = exposed.adjusted(0, -StepBox::ring / 2, 0, StepBox::ring / 2);
    for (const Head& head : lanes.heads)
        if (reach.contains(laneX, head.y))
            paintLessonMark(painter, frame(head.y, LessonMark::side), {head.done, head.lit});
    for (const Step& step : lanes.steps) {
        if (!reach.contains(laneX, step.y))
            continue;
        // Each mark's ground matches the row behind it, with rowOn for the step on screen.
        const QColor& ground = step.on ? Theme::rowOn() : Theme::side();
        // Steps that head a nested Medium track are drawn as key marks at mediumSide instead of
        // step boxes.
        if (step.medium)
            paintKeyMark(painter, frame(step.y, mediumSide), {.filled = step.done, .dim = false, .ground = ground});
        else
            paintStepBox(painter, frame(step.y, StepBox::side).topLeft(),
                         {.done = step.done, .next = step.next, .on = step.on, .dashed = false, .ground = ground});
    }
    painter.restore();
}

bool LaneLayer::setInput(const Input& input)
{
    // An equal input keeps the cached lanes and reports that nothing changed.
    if (input == input_)
        return false;
    input_ = input;
    // Dropping the cache makes the next lanes() call run draw() again.
    lanes_.reset();
    return true;
}

bool LaneLayer::setAnchors(const LaneKey::Anchors& anchors)
{
    if (anchors == input_.anchors)
        return false;
    input_.anchors = anchors;
    lanes_.reset();
    return true;
}

const LaneLayer::Lanes& LaneLayer::lanes() const
{
    // The lanes are built on first use after any change and then reused.
    if (!lanes_)
        lanes_ = draw(input_);
    return *lanes_;
}
