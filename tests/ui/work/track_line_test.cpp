/*
 * Tests the track line, which tells where the open question stands on a track of lessons climbing
 * to a top question. The static TrackLine::says turns a bank, a question id, the learner's track,
 * the next step and the set of questions answered right into a Says value: styled, plain and link
 * pieces, with an optional step to show and an optional track to go on. setSays renders that into
 * a "text" label, inside a "button" when there is something to do, and hides the line on nullopt.
 * A button click emits stepRequested or trackRequested, and an activated link is parsed by
 * trackNumber into trackRequested or sent out to be opened. The last fixture runs the line inside
 * a WorkArea over a real engine, so it follows the practice's state.
 */
#include "engine/engine_support.h"
#include "ui/find.h"
#include "ui/kit/bare-button-style.h"
#include "ui/kit/theme.h"
#include "ui/opened-links.h"
#include "ui/paint.h"
#include "ui/work/track-line.h"
#include "ui/work/track-link.h"
#include "ui/work/work-area.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

using Piece = TrackLine::Piece;
using Says = TrackLine::Says;

// A Piece of text with no style and no link; brace init leaves the other members at their
// defaults.
Piece plain(const char* text) { return {text}; }
// The true second member marks the piece as styled, which is drawn in ink rather than ink2.
Piece styled(const char* text) { return {text, true}; }
// A link piece reads as its number and carries that number, which renders as an anchor to the
// track of that number.
Piece link(qint64 number) { return {QString::number(number), false, number}; }

// One lesson in the bank's JSON shape; only id and steps matter to these tests, and the other
// fields are filler.
QJsonObject lesson(const char* id, QStringList steps)
{
    return {{"id", id}, {"kind", "k"}, {"name", id}, {"why", "w"}, {"standsOn", QJsonArray{}},
            {"steps", QJsonArray::fromStringList(steps)}};
}

// One track; its top question id fills both question and title, and lessons are given in the order
// listed.
QJsonObject track(qint64 number, const char* top, QJsonArray lessons)
{
    return {{"number", number}, {"question", top}, {"title", top}, {"says", "s"}, {"lessons", lessons}};
}

// Track 198 climbs sum, pivot, climb to robber; "pivot" is also a step of 75 and 35, which the
// bank lists after 198 and out of order; "lone" is on no track.
Bank trackBank()
{
    // Each question is id, level and a filler field; robber, colors and insert are the tops, and
    // lone appears in no lesson's steps.
    const QList<Q> questions{{"sum", "t-easy", "l"},    {"pivot", "t-easy", "l"},  {"climb", "t-easy", "l"},
                             {"robber", "t-medium", "l"}, {"colors", "t-medium", "l"}, {"insert", "t-medium", "l"},
                             {"lone", "t-easy", "l"}};
    // Lessons are listed last first ("r-last" before "r-sums"), yet the climb reads sum, pivot,
    // climb, as the "Step 2 of 3" case for pivot shows.
    const QJsonArray tracks{track(198, "robber", {lesson("r-last", {"climb"}), lesson("r-sums", {"sum", "pivot"})}),
                            track(75, "colors", {lesson("c-last", {"pivot"})}),
                            track(35, "insert", {lesson("i-last", {"pivot"})})};
    // bankJson assembles the document from both lists and Bank::decode parses it back; the result
    // is dereferenced as given.
    return *Bank::decode(bankJson(questions, tracks));
}

// The tracks a spy saw asked for, with their keeping flags.
QList<std::pair<qint64, bool>> tracksAsked(const QSignalSpy& spy)
{
    // Order of emissions is kept, so a repeated request would show as two entries.
    QList<std::pair<qint64, bool>> asked;
    // Each trackRequested emission carries the track number first and the keeping flag second.
    for (const QList<QVariant>& signal : spy)
        asked.append({signal.at(0).toLongLong(), signal.at(1).toBool()});
    return asked;
}

// One TrackLine per test; fonts are registered once for the suite so text is measured with the
// app's faces.
struct TrackLineTest : testing::Test
{
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    TrackLine line;
};

TEST_F(TrackLineTest, SaysWhereTheQuestionStands)
{
    const Bank bank = trackBank();
    // on stands for the track the learner is on: 198 in this bank.
    const Bank::Track* on = &*bank.tracksByNumber.constFind(198);
    // on is nullptr when the learner is off every track, nextUp is the step offered next, right
    // holds the ids answered right, id is the question opened, and says is what the line should
    // read.
    const struct
    {
        const char* name;
        const Bank::Track* on;
        std::optional<QString> nextUp;
        QSet<QString> right;
        QString id;
        std::optional<Says> says;
    } cases[] = {
        {"the top, with a step next", on, "pivot", {"sum"}, "robber",
         Says{{styled("The top of the track"), plain(": 1 of the 3 steps under it done")}, "pivot"}},
        {"the top, with only the top left", on, "robber", {"sum", "pivot", "climb"}, "robber",
         Says{{styled("The top of the track"), plain(": 3 of the 3 steps under it done")}}},
        {"the top, with everything done", on, {}, {"sum", "pivot", "climb", "robber"}, "robber",
         Says{{styled("The top of the track"), plain(": 3 of the 3 steps under it done")}}},
        {"a step", on, "sum", {}, "pivot",
         Says{{plain("Step 2 of 3 on the track to "), styled("LeetCode 198")}, "pivot"}},
        {"on a track, a question not on it", on, "sum", {}, "lone", std::nullopt},
        {"off every track, a top", nullptr, {}, {"climb"}, "robber",
         Says{{styled("Its track"), plain(": 1 of 3 steps done. Go on it")}, std::nullopt, 198}},
        {"off every track, a step of three", nullptr, {}, {}, "pivot",
         Says{{plain("A step on the way to LeetCode "), link(35), plain(", "), link(75), plain(" and "), link(198)}}},
        {"off every track, a step of one", nullptr, {}, {}, "sum",
         Says{{plain("A step on the way to LeetCode "), link(198)}}},
        {"off every track, on none", nullptr, {}, {}, "lone", std::nullopt},
    };
    // Worked through: with sum right, the top robber reads 1 of the 3 steps done and offers pivot;
    // once nextUp is robber itself no step is offered; off every track, pivot is a step of 198, 75
    // and 35, and the links come out in rising order, 35, 75, 198, joined by a comma and "and",
    // though the bank lists them 198, 75, 35.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // says is static, so these cases need no widget; a question on no track gives nullopt
        // whether or not the learner is on a track.
        EXPECT_EQ(TrackLine::says(bank, c.id, c.on, c.nextUp, c.right), c.says);
    }
}

TEST_F(TrackLineTest, DrawsItsStyledPartsInInkInAFrame)
{
    // Plain pieces go in ink2 and styled ones in ink, each in its own span, as the checks below
    // find in the label's rich text.
    line.setSays(Says{{plain("Step 2 of 3 on the track to "), styled("LeetCode 198")}, "pivot"});
    line.resize(600, line.heightForWidth(600));
    line.show();
    const QLabel* text = named<QLabel>(line, "text");
    ASSERT_TRUE(text);
    // Parsing the label's rich text into a QTextDocument drops the markup, leaving the sentence as
    // read.
    QTextDocument document;
    document.setHtml(text->text());
    EXPECT_EQ(document.toPlainText(), "Step 2 of 3 on the track to LeetCode 198");
    // The styled piece ends its own span, so the phrase is not merged into the plain text before
    // it.
    EXPECT_TRUE(text->text().contains(QString(">%1</span>").arg("LeetCode 198")));
    EXPECT_TRUE(text->text().contains(Theme::ink().name() + ";\">LeetCode 198"));
    EXPECT_TRUE(text->text().contains(Theme::ink2().name() + ";\">Step 2 of 3"));
    // The label's font is the theme's detail font, not whatever the parent would pass on.
    EXPECT_EQ(text->font(), Theme::detailFont());
    // The button carries the same plain sentence as its accessible name.
    const auto* button = named<BareButtonStyle>(line, "button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibleName(), "Step 2 of 3 on the track to LeetCode 198");

    // Pixel probes: the leftmost column at mid-height is the accent bar, and a point near the
    // top-right corner is the frame's card fill.
    const QImage shot = line.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(0, shot.height() / 2)), Theme::accent()) << "the bar down the leading edge";
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 2, 2)), Theme::card());

    line.setSays(Says{{link(198)}});
    const QImage linked = line.grab().toImage();
    const QLabel* number = named<QLabel>(line, "text");
    const QRect drawn(number->mapTo(&line, QPoint(0, 0)), number->size());
    // The strongest colour against the card inside the label's drawn rectangle must lie within a
    // distance of 8 of ink.
    EXPECT_LE(paint::distance(paint::strongest(linked, drawn, Theme::card()), Theme::ink()), 8) << "links are ink";

    // nullopt hides the whole line, not just its text.
    line.setSays(std::nullopt);
    EXPECT_TRUE(line.isHidden());
}

// In sight, a new line shows at once; out of sight it is not shown on its own, where it would
// be laid out at a guessed width, and shows with its window.
TEST_F(TrackLineTest, ALineShowsAtOnceInSightAndWithItsWindowOutOfIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The line joins the window through the layout before the window is shown, so it starts out of
    // sight.
    auto* inWindow = new TrackLine;
    layout->addWidget(inWindow);
    inWindow->setSays(Says{{plain("A step on the way to LeetCode "), link(198)}});
    const auto* text = named<QLabel>(*inWindow, "text");
    ASSERT_TRUE(text);
    // WA_Resized unset means no resize has reached the label yet, so no layout at a guessed width
    // happened.
    EXPECT_FALSE(text->testAttribute(Qt::WA_Resized)) << "not laid out before its window shows";

    // Showing the window lays the line out at its real width and resizes the label.
    window.resize(500, 200);
    window.show();
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->testAttribute(Qt::WA_Resized));

    // A new Says arriving while in sight must show its label at once, with no turn of the event
    // loop in between.
    inWindow->setSays(Says{{plain("A step on the way to LeetCode "), link(35)}});
    // The label is looked up again after setSays rather than reusing the earlier pointer.
    text = named<QLabel>(*inWindow, "text");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isVisible()) << "before any event is handled";
}

TEST_F(TrackLineTest, AClickAsksForWhatTheLineSays)
{
    const struct
    {
        const char* name;
        Says says;
        QStringList steps;
        QList<std::pair<qint64, bool>> tracks;
    } cases[] = {
        {"the top shows the step next", {{styled("The top")}, "pivot"}, {"pivot"}, {}},
        {"a step shows itself", {{plain("Step 2")}, "sum"}, {"sum"}, {}},
        {"its track goes on it at its top", {{styled("Its track")}, std::nullopt, 198}, {}, {{198, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line.setSays(c.says);
        // Spies are made after setSays, so only the click's emissions are counted.
        QSignalSpy steps(&line, &TrackLine::stepRequested);
        QSignalSpy tracks(&line, &TrackLine::trackRequested);
        auto* button = named<BareButtonStyle>(line, "button");
        ASSERT_TRUE(button);
        button->click();
        QStringList stepsAsked;
        for (const QList<QVariant>& step : steps)
            stepsAsked.append(step.at(0).toString());
        EXPECT_EQ(stepsAsked, c.steps);
        EXPECT_EQ(tracksAsked(tracks), c.tracks);
    }

    // With neither a step nor a track to go to, or with only links to follow, the line builds no
    // button at all.
    line.setSays(Says{{styled("The top of the track")}});
    EXPECT_EQ(line.findChild<BareButtonStyle*>(), nullptr) << "a line with nothing to do is no button";
    line.setSays(Says{{plain("A step on the way to LeetCode "), link(198)}});
    EXPECT_EQ(line.findChild<BareButtonStyle*>(), nullptr);
}

TEST_F(TrackLineTest, ItsLinksGoOnTheTrackOrToTheDesktop)
{
    // desktop collects in opened the URLs the line sends out to be opened; each case clears it
    // first.
    OpenedLinks desktop({"tavolin-track", "https", "http"});
    line.setSays(Says{{plain("A step on the way to LeetCode "), link(35), plain(" and "), link(198)}});
    auto* text = named<QLabel>(line, "text");
    ASSERT_TRUE(text);
    const QString ink = Theme::ink().name();
    // Each link piece becomes an anchor to its track URL, coloured ink and underlined.
    EXPECT_TRUE(text->text().contains("<a href=\"tavolin-track://35\" style=\"color:" + ink + "; text-decoration:underline\">35</a>"));
    EXPECT_TRUE(text->text().contains("<a href=\"tavolin-track://198\" style=\"color:" + ink + "; text-decoration:underline\">198</a>"));
    // Without this flag the label would not react to clicks on its anchors.
    EXPECT_TRUE(text->textInteractionFlags() & Qt::LinksAccessibleByMouse);

    const struct
    {
        const char* link;
        std::optional<qint64> track;
        bool opened;
    } cases[] = {
        {"tavolin-track://198", 198, false},
        {"tavolin-track://+35", 35, false},
        {"TAVOLIN-TRACK://75/", 75, false},
        {"tavolin-track://x", {}, true},
        {"tavolin-track://19x8", {}, true},
        {"tavolin-track://", {}, true},
        {"tavolin-track://99999999999999999999", {}, true},
        {"https://leetcode.com/problems/house-robber/", {}, true},
        {"http://[::1", {}, false}, // does not parse: nothing happens
    };
    // trackNumber takes the scheme in any case, a leading plus and a trailing slash; non-digits,
    // an empty host or a number past the qint64 range give none, and that URL is opened instead; a
    // URL that does not parse neither asks nor opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(trackNumber(c.link), c.track);
        QSignalSpy tracks(&line, &TrackLine::trackRequested);
        desktop.opened.clear();
        // Emitting linkActivated straight from the label drives the line's handling without a
        // mouse.
        emit text->linkActivated(c.link);
        // A followed link asks for its track with keeping true, unlike the button's false for "Its
        // track".
        const QList<std::pair<qint64, bool>> going = c.track ? QList<std::pair<qint64, bool>>{{*c.track, true}}
                                                             : QList<std::pair<qint64, bool>>{};
        EXPECT_EQ(tracksAsked(tracks), going);
        EXPECT_EQ(desktop.opened, c.opened ? QList<QUrl>{QUrl(c.link)} : QList<QUrl>{});
    }
}

// The line in the work area, over a real engine on the test bank, where track 198 climbs
// sum-all, pivot-index, window-average, flowers and climb-cost to house-robber.
class TrackLineInTheWorkArea : public EngineTest
{
protected:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    // startFixture and practice come from EngineTest; the area is shown at a fixed size so the
    // line is laid out.
    void SetUp() override
    {
        EngineTest::SetUp();
        startFixture();
        area = std::make_unique<WorkArea>(*practice);
        area->resize(1200, 800);
        area->show();
    }

    // What the line reads; empty while it is hidden.
    QString reads() const
    {
        // Found anew each call, since the area may hold a different line after the practice
        // changes.
        auto* line = area->findChild<TrackLine*>();
        if (!line || line->isHidden())
            return {};
        QTextDocument document;
        document.setHtml(named<QLabel>(*line, "text")->text());
        return document.toPlainText();
    }

    // ASSERT_TRUE in a void helper returns only from this helper, not from the test.
    void click() const
    {
        auto* button = named<BareButtonStyle>(*area->findChild<TrackLine*>(), "button");
        ASSERT_TRUE(button);
        button->click();
    }

    std::unique_ptr<WorkArea> area;
};

TEST_F(TrackLineInTheWorkArea, FollowsTheTrackAndCallsTheEngine)
{
    // Passing sum-all puts one step of track 198 in the score.
    practice->open("sum-all");
    practice->settle(practice->round(), pass());
    // flowers is on track 198 but the learner is on no track yet, so the line offers the link.
    practice->open("flowers");
    EXPECT_EQ(reads(), "A step on the way to LeetCode 198");
    // Following the link keeps track 198 while flowers stays open, and the line now counts flowers
    // as step 4 of 5.
    emit named<QLabel>(*area->findChild<TrackLine*>(), "text")->linkActivated("tavolin-track://198");
    EXPECT_EQ(practice->kept().track, 198);
    EXPECT_EQ(onScreen(), "flowers") << "a link keeps the step on screen";
    EXPECT_EQ(reads(), "Step 4 of 5 on the track to LeetCode 198");

    // At the top only sum-all is done, so 1 of the 5 steps.
    practice->open("house-robber");
    EXPECT_EQ(reads(), "The top of the track: 1 of the 5 steps under it done");
    click();
    // The click reveals the lowest step not yet in the score, pivot-index, since sum-all already
    // is.
    ASSERT_TRUE(practice->reveal());
    EXPECT_EQ(practice->reveal()->step, "pivot-index") << "the lowest step not in the score";

    // koko is off the kept track, so the line is hidden and reads empty.
    practice->open("koko");
    EXPECT_EQ(reads(), "") << "a question off the track the learner is on";

    practice->open("house-robber");
    // Leaving the track turns the top's line into the offer to go on it.
    practice->leaveTrack();
    EXPECT_EQ(reads(), "Its track: 1 of 5 steps done. Go on it");
    click();
    // Runs the deletions posted during the click before the checks, so only widgets still alive
    // are searched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(practice->kept().track, 198);
    // Kept::read reads the saved file, so the track choice is stored, not only held in memory.
    EXPECT_EQ(Kept::read(practice->file())->track, 198) << "kept with the Medium already on screen";
    EXPECT_EQ(reads(), "The top of the track: 1 of the 5 steps under it done");
}

} // namespace
