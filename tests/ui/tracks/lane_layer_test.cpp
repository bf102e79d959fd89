/*
 * Tests LaneLayer, which takes a track's lessons, the anchor points its rows report and the
 * learner's state, and lays out lines, lesson heads and steps, then paints them. The helpers build
 * lessons and tracks, make anchors spaced as rows would report them, and turn a layout into short
 * strings so that each table case compares a whole result. The painting tests draw onto an image
 * filled with the sidebar ground and check colours and mark sizes at single pixels. The last test
 * checks that a LaneLayer object reports a new layout only when its input or anchors change.
 */
#include "ui/paint.h"
#include "ui/tracks/lane-layer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using Lesson = Bank::Track::Lesson;

// A lesson in a line: its id, its steps lowest first and the lessons it stands on.
Lesson lesson(const QString& id, const QStringList& steps, const QStringList& standsOn = {})
{
    // The name is the id, and every other field is left empty.
    return Lesson{.id = id, .kind = {}, .number = {}, .name = id, .why = {}, .standsOn = standsOn, .steps = steps};
}

Bank::Track track(const QList<Lesson>& lessons)
{
    // The track is number 100, and its question is "top".
    return Bank::Track{.number = 100, .question = "top", .title = "Top", .says = {}, .lessons = lessons, .nested = {}};
}

// The anchors the rows would report: each head 30 points below what is above it, each step
// 40 below, every step of every lesson listed (a folded lesson's rows too, as a view that kept
// stale points would), less the keys named missing.
LaneKey::Anchors anchorsFor(const Bank::Track& track, const QStringList& missing = {})
{
    LaneKey::Anchors anchors;
    qreal y = 0;
    for (const Lesson& lesson : track.lessons) {
        // Heads sit 8 left of the lane, and steps sit on it. Steps are walked highest first, so
        // lesson A with steps a1, a2 gives A at 30, a2 at 70, a1 at 110, and the next head at 140.
        anchors.insert(LaneKey::head(lesson.id), QPointF(LaneLayer::laneX - 8, y += 30));
        for (auto step = lesson.steps.crbegin(); step != lesson.steps.crend(); ++step)
            anchors.insert(LaneKey::step(*step), QPointF(LaneLayer::laneX, y += 40));
    }
    for (const QString& key : missing)
        anchors.remove(key);
    return anchors;
}

// What a point at height y marks, in the tables' words: "top" for the content's top, a
// lesson's id for its head, a step's id for its step.
QString nameAt(const LaneKey::Anchors& anchors, qreal y)
{
    // Height 0 is the content's top, where the entry line starts.
    if (y == 0)
        return "top";
    for (auto at = anchors.cbegin(); at != anchors.cend(); ++at)
        if (at->y() == y)
            return at.key().section(':', 1);
    // A height that no anchor holds shows as its number, so a misplaced end shows up in the table.
    return QString::number(y);
}

// A line as "a2-a1" for a straight run of the lane, "a1~C@42" for a side lane at x = 42, and
// a "*" after a lit one.
QString described(const LaneLayer::Line& line, const LaneKey::Anchors& anchors)
{
    const QPainterPath& path = line.path;
    const QPointF from = path.elementAt(0);
    const QPointF to = path.elementAt(path.elementCount() - 1);
    QString text = nameAt(anchors, from.y());
    // A path of two elements is a straight run, and both of its ends must lie on the lane. Any
    // other path is a side lane, named by its right-most control point, such as "a1~C@42".
    if (path.elementCount() == 2) {
        EXPECT_EQ(from.x(), LaneLayer::laneX);
        EXPECT_EQ(to.x(), LaneLayer::laneX);
        text += "-" + nameAt(anchors, to.y());
    } else {
        text += "~" + nameAt(anchors, to.y()) + "@" + QString::number(path.controlPointRect().right());
    }
    return line.lit ? text + "*" : text;
}

QStringList described(const LaneLayer::Lanes& lanes, const LaneKey::Anchors& anchors)
{
    QStringList lines;
    for (const LaneLayer::Line& line : lanes.lines)
        lines << described(line, anchors);
    return lines;
}

QStringList headsOf(const LaneLayer::Lanes& lanes, const LaneKey::Anchors& anchors)
{
    QStringList heads;
    for (const LaneLayer::Head& head : lanes.heads) {
        // Each head and each step must sit at the height of its own anchor.
        EXPECT_EQ(head.y, anchors.value(LaneKey::head(head.id)).y());
        heads << head.id + (head.done ? " done" : "") + (head.lit ? " lit" : "");
    }
    return heads;
}

QStringList stepsOf(const LaneLayer::Lanes& lanes, const LaneKey::Anchors& anchors)
{
    QStringList steps;
    for (const LaneLayer::Step& step : lanes.steps) {
        EXPECT_EQ(step.y, anchors.value(LaneKey::step(step.id)).y());
        steps << step.id + (step.done ? " done" : "") + (step.next ? " next" : "") + (step.on ? " on" : "")
                + (step.medium ? " medium" : "");
    }
    return steps;
}

TEST(LaneLayer, LaysOutTheLanesHeadsAndSteps)
{
    const struct {
        const char* name;
        Bank::Track track;
        QStringList missing; // anchor keys the rows did not report
        QSet<QString> folded;
        QSet<QString> lit;
        QSet<QString> right;
        std::optional<QString> onScreen;
        std::optional<QString> nextUp;
        QStringList lines;
        QStringList heads;
        QStringList steps;
    } cases[] = {
        {"the question in the third lesson lights the way from it up to the top",
         track({lesson("A", {"a1", "a2"}, {"B"}), lesson("B", {"b1", "b2"}, {"C"}), lesson("C", {"c1", "c2", "c3"}, {"D"}),
                lesson("D", {"d1"})}),
         {}, {}, {"A", "B", "C"}, {"c1", "c3", "d1"}, "c2", "b1",
         {"top-A*", "A-a2*", "a2-a1*", "a1-B*", "B-b2*", "b2-b1*", "b1-C*", "C-c3*", "c3-c2*", "c2-c1", "c1-D", "D-d1"},
         {"A lit", "B lit", "C lit", "D done"},
         {"a2", "a1", "b2", "b1 next", "c3 done", "c2 on", "c1 done", "d1 done"}},
        {"nothing lit when the question is off the lessons",
         track({lesson("A", {"a1"}, {"B"}), lesson("B", {"b1"})}),
         {}, {}, {}, {}, "top", {},
         {"top-A", "A-a1", "a1-B", "B-b1"},
         {"A", "B"},
         {"a1", "b1"}},
        {"side lanes take slot 1, then slot 2 beside it, and slot 1 again once it is free",
         track({lesson("A", {"a1"}, {"B", "C"}), lesson("B", {"b1"}, {"C", "D"}), lesson("C", {"c1"}, {"D"}),
                lesson("D", {"d1"}, {"E", "F"}), lesson("E", {"e1"}, {"F"}), lesson("F", {"f1"})}),
         {}, {}, {"F"}, {}, "f1", {},
         {"top-A*", "A-a1", "a1-B", "B-b1", "b1-C", "C-c1", "c1-D", "D-d1", "d1-E", "E-e1", "e1-F*", "F-f1*",
          "a1~C@42", "b1~D@54", "d1~F@42*"},
         {"A", "B", "C", "D", "E", "F lit"},
         {"a1", "b1", "c1", "d1", "e1", "f1 on"}},
        {"a folded lesson is its head alone, and its links start there",
         track({lesson("A", {"a1", "a2"}, {"B"}), lesson("B", {"b1", "b2"}, {"C"}), lesson("C", {"c1"})}),
         {}, {"B"}, {"C"}, {"b1", "b2"}, "c1", {},
         {"top-A*", "A-a2", "a2-a1", "a1-B", "B-C*", "C-c1*"},
         {"A", "B done", "C lit"},
         {"a2", "a1", "c1 on"}},
        {"a lesson with no steps is never done and its span is its head",
         track({lesson("A", {"a1"}, {"B"}), lesson("B", {}, {"C"}), lesson("C", {"c1"})}),
         {}, {}, {}, {"a1", "c1"}, {}, {},
         {"top-A", "A-a1", "a1-B", "B-C", "C-c1"},
         {"A done", "B", "C done"},
         {"a1 done", "c1 done"}},
        {"a lesson whose head is missing draws nothing, and nothing links to it",
         track({lesson("A", {"a1"}, {"B"}), lesson("B", {"b1"}, {"C"}), lesson("C", {"c1"})}),
         {LaneKey::head("B")}, {}, {}, {}, {}, {},
         {"top-A", "A-a1", "C-c1"},
         {"A", "C"},
         {"a1", "c1"}},
        {"without the first lesson's head there is no entry line; a step without its point is left out",
         track({lesson("A", {"a1"}, {"B"}), lesson("B", {"b1", "b2", "b3"})}),
         {LaneKey::head("A"), LaneKey::step("b2")}, {}, {"B"}, {}, "b1", {},
         {"B-b3*", "b3-b1*"},
         {"B lit"},
         {"b3", "b1 on"}},
        {"links to lessons that are not on the track draw nothing",
         track({lesson("A", {"a1"}, {"nowhere", "B"}), lesson("B", {"b1"})}),
         {}, {}, {}, {}, {}, {},
         {"top-A", "A-a1", "a1-B", "B-b1"},
         {"A", "B"},
         {"a1", "b1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LaneKey::Anchors anchors = anchorsFor(c.track, c.missing);
        // Only the anchors and the learner's state vary. tracksByNumber stays empty, so no step is
        // ever medium here.
        const LaneLayer::Lanes lanes = LaneLayer::draw({.track = c.track,
                                                        .tracksByNumber = {},
                                                        .anchors = anchors,
                                                        .lit = c.lit,
                                                        .right = c.right,
                                                        .folded = c.folded,
                                                        .nextUp = c.nextUp,
                                                        .onScreen = c.onScreen});
        EXPECT_EQ(described(lanes, anchors), c.lines);
        EXPECT_EQ(headsOf(lanes, anchors), c.heads);
        EXPECT_EQ(stepsOf(lanes, anchors), c.steps);
    }
}

TEST(LaneLayer, ASideLaneLeavesTheLaneAndBendsBackIntoIt)
{
    // A's second link, to C, skips B, so it is drawn as a side lane, the last of the lines.
    const Bank::Track shown = track({lesson("A", {"a1"}, {"B", "C"}), lesson("B", {"b1"}), lesson("C", {})});
    const LaneKey::Anchors anchors = anchorsFor(shown);
    const LaneLayer::Lanes lanes = LaneLayer::draw({.track = shown, .anchors = anchors});
    const qreal from = anchors[LaneKey::step("a1")].y(), to = anchors[LaneKey::head("C")].y();
    const QPainterPath& side = lanes.lines.last().path;
    // The lane is at x 30 and the slot at 42. A curve leaves from a1 over 14 points down, a
    // straight run follows, and a curve comes back into C's head.
    const QList<QPointF> expected = {{30, from},      {30, from + 14}, {42, from + 8}, {42, from + 24},
                                     {42, to - 24},   {42, to - 8},    {30, to - 14},  {30, to}};
    ASSERT_EQ(side.elementCount(), expected.size());
    for (int i = 0; i < side.elementCount(); ++i)
        EXPECT_EQ(QPointF(side.elementAt(i)), expected[i]) << "element " << i;
    // Element 1 starts the first cubic, whose points are elements 1 to 3. Element 4 is the
    // straight run, and elements 5 to 7 are the closing cubic.
    EXPECT_EQ(side.elementAt(1).type, QPainterPath::CurveToElement);
    EXPECT_EQ(side.elementAt(4).type, QPainterPath::LineToElement);
    EXPECT_EQ(side.elementAt(5).type, QPainterPath::CurveToElement);
}

TEST(LaneLayer, MarksTheTopOfANestedMediumAsItsDiamond)
{
    Bank::Track shown = track({lesson("A", {"plain", "own", "partOf200", "top200", "top300", "unknown"})});
    // A step is medium only when it is the question of the track it is nested under. top200 is
    // medium and done because it is right. top300's track asks something else, 999 is not among
    // the tracks, and "own" is nested under track 100, whose question is "top".
    shown.nested = QHash<QString, qint64>{
        {"own", 100}, {"partOf200", 200}, {"top200", 200}, {"top300", 300}, {"unknown", 999}};
    Bank::Track two = track({});
    two.number = 200;
    two.question = "top200";
    Bank::Track three = two;
    three.number = 300;
    three.question = "elsewhere"; // the step is nested under 300 but is not its top
    const LaneKey::Anchors anchors = anchorsFor(shown);
    const LaneLayer::Lanes lanes = LaneLayer::draw(
        {.track = shown, .tracksByNumber = {{100, shown}, {200, two}, {300, three}}, .anchors = anchors, .right = {"top200"}});
    EXPECT_EQ(stepsOf(lanes, anchors),
              QStringList({"unknown", "top300", "top200 done medium", "partOf200", "own", "plain"}));
}

// --- Painting ---------------------------------------------------------------------------

// The lanes painted on the sidebar's ground.
QImage painted(const LaneLayer::Lanes& lanes)
{
    // The ground is Theme::side, so any ink differs from it.
    QImage image(80, 200, QImage::Format_ARGB32);
    image.fill(Theme::side());
    QPainter painter(&image);
    LaneLayer::paint(painter, lanes, image.rect());
    return image;
}

QPainterPath vertical(qreal x, qreal from, qreal to)
{
    QPainterPath path(QPointF(x, from));
    path.lineTo(x, to);
    return path;
}

TEST(LaneLayer, PaintsLitLanesWideAndOverTheUnlitOnes)
{
    LaneLayer::Lanes lanes;
    // The lit lane is listed first and an unlit one covers it later, yet pixels 29 and 30 stay
    // accent. So lit lines are painted last and two points wide.
    lanes.lines = {{vertical(30, 0, 200), true}, {vertical(30, 0, 200), false}, {vertical(60, 0, 200), false}};
    const QImage image = painted(lanes);
    // Straddling x = 30: two whole pixels of the lit lane, though the unlit one came later.
    EXPECT_LE(paint::distance(image.pixelColor(29, 100), Theme::accent()), 2);
    EXPECT_LE(paint::distance(image.pixelColor(30, 100), Theme::accent()), 2);
    EXPECT_LE(paint::distance(image.pixelColor(28, 100), Theme::side()), 2);
    // One point of rule centred on x = 60 covers half of each pixel beside it.
    const QColor half = paint::over(Theme::withOpacity(Theme::ruleStrong(), Theme::ruleStrong().alphaF() / 2), Theme::side());
    EXPECT_LE(paint::distance(image.pixelColor(59, 100), half), 3);
    EXPECT_LE(paint::distance(image.pixelColor(60, 100), half), 3);
    EXPECT_LE(paint::distance(image.pixelColor(61, 100), Theme::side()), 2);
}

// The box round every pixel that differs from the ground.
QRect inkedArea(const QImage& image)
{
    // The union of 1×1 rectangles grows into the bounding box of all pixels more than 8 away from
    // the ground.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (paint::distance(image.pixelColor(x, y), Theme::side()) > 8)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(LaneLayer, CentresEveryMarkOnTheLane)
{
    using Head = LaneLayer::Head;
    using Step = LaneLayer::Step;
    // Each mark at (30, 100) must have the given colour at its centre and ink a square of about
    // the given side, centred exactly on that point.
    const struct {
        const char* name;
        LaneLayer::Lanes lanes;
        QColor centre;
        int side; // of the painted square round the mark
    } cases[] = {
        {"a closed lesson", {.heads = {Head{"A", 100, true, false}}}, Theme::accent(), 11},
        {"an open lesson", {.heads = {Head{"A", 100, false, true}}}, Theme::side(), 11},
        {"a step to do", {.steps = {Step{"s", 100, false, false, false, false}}}, Theme::side(), 12},
        {"the next step", {.steps = {Step{"s", 100, false, true, false, false}}}, Theme::accent(), 12},
        {"the step on screen", {.steps = {Step{"s", 100, false, false, true, false}}}, Theme::rowOn(), 20},
        {"a done Medium", {.steps = {Step{"s", 100, true, false, false, true}}}, Theme::key(), 14},
        {"a Medium to do on screen", {.steps = {Step{"s", 100, false, false, true, true}}}, Theme::rowOn(), 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = painted(c.lanes);
        EXPECT_LE(paint::distance(image.pixelColor(30, 100), c.centre), 2);
        const QRect inked = inkedArea(image);
        EXPECT_EQ(QRectF(inked).center(), QPointF(30, 100));
        EXPECT_NEAR(inked.width(), c.side, 1);
        EXPECT_EQ(inked.height(), inked.width());
    }
}

TEST(LaneLayer, LaysOutAgainOnlyWhenTheInputChanges)
{
    const Bank::Track shown = track({lesson("A", {"a1"})});
    LaneLayer layer;
    // The first input always lays out. The step's y is 70, from a head at 30 plus 40.
    EXPECT_TRUE(layer.setInput({.track = shown, .anchors = anchorsFor(shown)}));
    EXPECT_EQ(layer.lanes().steps.value(0).y, 70);
    // Equal anchors report no change. Moving a1 down by 25 does, and the step's y follows to 95.
    EXPECT_FALSE(layer.setAnchors(anchorsFor(shown))) << "the same anchors again";
    LaneKey::Anchors moved = anchorsFor(shown);
    moved[LaneKey::step("a1")].ry() += 25;
    EXPECT_TRUE(layer.setAnchors(moved));
    EXPECT_EQ(layer.lanes().steps.value(0).y, 95);
    LaneLayer::Input folded = layer.input();
    folded.folded = {"A"};
    // Folding the only lesson changes the input and leaves no steps.
    EXPECT_TRUE(layer.setInput(folded));
    EXPECT_TRUE(layer.lanes().steps.isEmpty());
}

} // namespace
