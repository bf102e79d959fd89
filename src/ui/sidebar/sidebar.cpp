/*
 * Assembles the sidebar as a vertical stack of parts and keeps each part in step with the engine:
 * controls forward to one Practice operation, and engine signals or changes to kept fields call
 * the matching redraw. The list is rebuilt whole on each redraw, its builder chosen by an empty
 * bank, the LeetCode mode, the filter and the way of choosing. The filter's matches are cached in
 * matching_ until the bank or the filter changes. On a track, a TrackView replaces the score, the
 * choices and the list, and the rule on the trailing edge is raised over everything after each
 * change.
 */
#include "ui/sidebar/sidebar.h"

#include "engine/practice.h"
#include "ui/follow-kept.h"
#include "ui/kit/cross-fade.h"
#include "ui/kit/filter-field.h"
#include "ui/kit/rule.h"
#include "ui/kit/theme.h"
#include "ui/sidebar/choose-by.h"
#include "ui/sidebar/choose-tab.h"
#include "ui/sidebar/overall.h"
#include "ui/sidebar/sidebar-foot.h"
#include "ui/sidebar/sidebar-list.h"
#include "ui/sidebar/sidebar-rows.h"
#include "ui/sidebar/sidebar-top.h"
#include "ui/tracks/leetcode-foot.h"
#include "ui/tracks/leetcode-list.h"
#include "ui/tracks/track-view.h"
#include "ui/work/track-link.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

Sidebar::Sidebar(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), top_(new SidebarTop(this)), overall_(new Overall(this)),
      chooseBy_(new ChooseBy(this)), list_(new SidebarList(this)), foot_(new SidebarFoot(this)),
      leetCodeFoot_(new LeetCodeFoot(this)), rule_(new Rule(Theme::rule(), 1, 0, this))
{
    setObjectName(QStringLiteral("sidebar"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(top_);
    stack->addWidget(overall_);
    stack->addWidget(chooseBy_);
    // Only the list stretches, so it takes whatever height the other parts leave.
    stack->addWidget(list_, 1);
    // Both feet sit in the stack; redrawFoot shows at most one of them.
    stack->addWidget(foot_);
    stack->addWidget(leetCodeFoot_);

    connect(top_, &SidebarTop::sidebarToggleRequested, &practice_,
            [this] { practice_.setSidebarOpen(!practice_.kept().sidebarOpen); });
    connect(chooseBy_, &ChooseBy::clicked, this, [this](ChooseBy::Way way) {
        switch (way) {
        case ChooseBy::Way::leetCode: practice_.chooseLeetCode(); return;
        case ChooseBy::Way::level: practice_.choose(Choosing::topics); return;
        case ChooseBy::Way::lesson: practice_.choose(Choosing::lessons); return;
        }
        Q_UNREACHABLE();
    });
    connect(list_, &SidebarList::pressed, this, &Sidebar::press);
    connect(foot_, &SidebarFoot::allClicked, &practice_, &Practice::checkAll);
    connect(foot_, &SidebarFoot::noneClicked, &practice_, &Practice::checkNone);
    // Both fields edit the one filter in Practice; showFilter writes it back into both.
    for (FilterField* field : {foot_->field(), leetCodeFoot_->field()})
        connect(field, &FilterField::filterEdited, &practice_, &Practice::setFilter);
    // When the engine moves focus to the filter, the field of the foot in sight gets it.
    connect(&practice_, &Practice::filterFocusChanged, this, [this] { field()->startTyping(); });

    // followTrack runs first so redrawFoot sees whether a track view exists, and the cached
    // matches are dropped before the list and foot read them.
    connect(&practice_, &Practice::bankChanged, this, [this] {
        followTrack();
        matching_.reset();
        redrawOverall();
        redrawList();
        redrawFoot();
    });
    followKept(this, practice_, &Sidebar::followTrack, &Kept::track);
    followKept(this, practice_, &Sidebar::redrawOverall, &Kept::right);
    followKept(this, practice_, &Sidebar::redrawChoice, &Kept::byLeetCode, &Kept::choosing);
    followKept(this, practice_, &Sidebar::placeLeetCode, &Kept::byLeetCode);
    followKept(this, practice_, &Sidebar::redrawList, &Kept::checked, &Kept::offLessons, &Kept::folded,
               &Kept::foldedSections, &Kept::choosing, &Kept::byLeetCode, &Kept::right, &Kept::foldedLeetCode);
    followKept(this, practice_, &Sidebar::redrawFoot, &Kept::checked, &Kept::offLessons, &Kept::choosing,
               &Kept::byLeetCode, &Kept::track);
    // A new round moves the current mark, so the list is rebuilt.
    connect(&practice_, &Practice::roundChanged, this, &Sidebar::redrawList);
    connect(&practice_, &Practice::flashChanged, this, &Sidebar::followFlash);
    connect(&practice_, &Practice::filterChanged, this, &Sidebar::followFilter);

    // Every part is filled before the first change arrives; followTrack comes last and, with no
    // track on, returns at once without touching the foot again.
    redrawOverall();
    redrawChoice();
    redrawList();
    redrawFoot();
    showFilter();
    followTrack();
}

QString Sidebar::onTheirWay(const QString& host)
{
    return QStringLiteral("The questions are on their way from ") + host
        + QStringLiteral(". They come once, and are kept on this Mac.");
}

// Each control of a row calls its one operation.
void Sidebar::press(const RowPress& press)
{
    using C = RowPress::Control;
    using Kind = SheetSubject::Kind;
    // Every show control opens the sheet for its kind and id, leaving the third field empty.
    const auto show = [this](Kind kind, const QString& id) { practice_.setSheet(SheetSubject{kind, id, std::nullopt}); };
    switch (press.control) {
    case C::foldGroup: return practice_.toggleFold(press.id);
    case C::foldSection: return practice_.toggleFoldSection(press.id);
    case C::checkGroup: return practice_.toggleGroup(press.id);
    case C::checkTopic: return practice_.toggleTopic(press.id);
    case C::checkSection: return practice_.toggleSection(press.id);
    case C::checkLesson: return practice_.toggleLesson(press.id);
    case C::showGroup: return show(Kind::group, press.id);
    case C::showTopic: return show(Kind::topic, press.id);
    case C::showSection: return show(Kind::section, press.id);
    case C::showLesson: return show(Kind::lesson, press.id);
    case C::open: return practice_.open(press.id);
    case C::foldLeetCode: return practice_.toggleFoldLeetCode(press.id);
    // The id carries the track number as text; toLongLong gives 0 for text that is not a number.
    case C::goOnTrack: return practice_.goOnTrack(press.id.toLongLong(), false);
    case C::foldTrackLesson: return practice_.toggleFoldTrackLesson(press.id);
    // The link's callback goes on a track by number with the flag true, where a track row passes
    // false.
    case C::openLink: return openLink(press.id, [this](qint64 number) { practice_.goOnTrack(number, true); });
    }
    Q_UNREACHABLE();
}

bool Sidebar::filtering() const
{
    // Filtering depends on the words found in the filter, not on whether the raw text is empty.
    return !Bank::LeetCode::words(practice_.filter()).isEmpty();
}

bool Sidebar::byLeetCode() const
{
    // An unset flag reads as not by LeetCode.
    return practice_.kept().byLeetCode.value_or(false);
}

FilterField* Sidebar::field() const
{
    return byLeetCode() ? leetCodeFoot_->field() : foot_->field();
}

// Both feet show the filter, so that it stays as typed when the way of choosing changes.
void Sidebar::showFilter()
{
    for (FilterField* field : {foot_->field(), leetCodeFoot_->field()})
        field->setFilter(practice_.filter());
}

const QList<Question>& Sidebar::matching()
{
    // Computed at most once per filter; followFilter and a bank change reset it, and the returned
    // reference stays valid until then.
    if (!matching_)
        matching_ = practice_.bank().questionsMatching(practice_.filter());
    return *matching_;
}

void Sidebar::redrawOverall()
{
    overall_->setShare(practice_.overall());
}

void Sidebar::redrawChoice()
{
    const Kept& kept = practice_.kept();
    // The LeetCode mode wins over the way of choosing; any choosing other than lessons shows as
    // level.
    if (byLeetCode())
        chooseBy_->setChosen(ChooseBy::Way::leetCode);
    else
        chooseBy_->setChosen(kept.choosing == Choosing::lessons ? ChooseBy::Way::lesson : ChooseBy::Way::level);
}

QList<ListBlock> Sidebar::blocks()
{
    const Bank& bank = practice_.bank();
    const Kept& kept = practice_.kept();
    // An empty bank shows only the waiting message, whatever the mode or filter.
    if (bank.questions.isEmpty())
        return {messageRows(onTheirWay(practice_.server().host()))};
    if (byLeetCode())
        return leetCodeList(practice_);
    const bool byLesson = kept.choosing == Choosing::lessons;
    // While filtering, the found questions replace the groups or sections.
    if (filtering())
        return filteredRows(practice_, matching(), byLesson);
    QList<ListBlock> blocks;
    if (byLesson) {
        for (const Bank::Section& section : bank.sections)
            blocks.append(sectionRows(practice_, section));
    } else {
        for (const Bank::Group& group : bank.groups)
            blocks.append(groupRows(practice_, group));
    }
    return blocks;
}

void Sidebar::redrawList()
{
    list_->setBlocks(blocks());
}

void Sidebar::redrawFoot()
{
    const bool lists = !trackView_; // a track's view has no foot
    // At most one foot is visible, and none while a track view is up.
    foot_->setVisible(lists && !byLeetCode());
    leetCodeFoot_->setVisible(lists && byLeetCode());
    // The LeetCode foot is still updated while a track hides it, so it is current when the view
    // goes.
    if (byLeetCode())
        return redrawLeetCodeFoot();
    const qsizetype all = practice_.bank().questions.size();
    if (filtering())
        foot_->showMatching(matching().size(), all);
    else
        foot_->showInPlay(practice_.pool().size(), all);
}

// The foot counts the problems the filter leaves of the whole 75, or the Mediums with a track.
// A track whose number is not a Medium of the 75 is not counted, so the count never passes
// the Mediums.
void Sidebar::redrawLeetCodeFoot()
{
    const Bank& bank = practice_.bank();
    // Example: a section of 3 problems, one Easy and two others of which one has a track, adds 3
    // to all, 2 to mediums and 1 to tracked.
    qsizetype all = 0, mediums = 0, tracked = 0;
    for (const Bank::LeetCodeSection& section : bank.leetcode)
        for (const Bank::LeetCode& problem : section.problems) {
            ++all;
            if (problem.level == QLatin1String("Easy"))
                continue;
            ++mediums;
            tracked += bank.tracksByNumber.contains(problem.number);
        }
    // Without a filter the foot shows tracked over mediums; with one, the matching problems over
    // all of the 75.
    if (!filtering())
        return leetCodeFoot_->showTracks(tracked, mediums);
    qsizetype matching = 0;
    for (const Bank::LeetCodeSection& section : bank.leetcodeMatching(practice_.filter()))
        matching += section.problems.size();
    leetCodeFoot_->showMatching(matching, all);
}

// A new highlight lights the overall figure and the rows it touched for a moment.
void Sidebar::followFlash()
{
    const std::optional<Flash>& flash = practice_.flash();
    // The list is rebuilt on every flash change so lit shares follow it.
    redrawList();
    // The glow starts only for a flash id not seen before, so a repeated signal for the same flash
    // does not light anything again.
    if (!flash || flash->id == flash_)
        return;
    flash_ = flash->id;
    const QColor& color = flash->up ? Theme::accentHi() : Theme::ink4();
    overall_->glow(color);
    list_->glow(color);
}

void Sidebar::followFilter()
{
    // Matches are reset before the list and foot read them, so both see the new filter.
    matching_.reset();
    showFilter();
    redrawList();
    redrawFoot();
    if (!byLeetCode()) {
        // Scrolls to the mark row filteredRows puts first; with an empty filter the list has no
        // such row and the call returns false.
        list_->scrollToTop(QStringLiteral("filtered-top"));
        return;
    }
    const QList<Bank::LeetCodeSection> sections = practice_.bank().leetcodeMatching(practice_.filter());
    // Scrolls to the head of the first matching section, under the same lcsec: key placeLeetCode
    // uses.
    if (!sections.isEmpty())
        list_->scrollToTop(QStringLiteral("lcsec:") + sections.first().section);
}

// On a track, its view takes the place of everything under the top strip; a view shows one
// track, so another track number brings a new view, the old one fading out over it.
void Sidebar::followTrack()
{
    const Bank::Track* track = practice_.track();
    const std::optional<qint64> number = track ? std::optional(track->number) : std::nullopt;
    const std::optional<qint64> shown = trackView_ ? std::optional(trackView_->number()) : std::nullopt;
    // Numbers are compared, not views: 12 to 12 does nothing, 12 to 15 replaces the view, 12 to
    // none removes it.
    if (number == shown)
        return;
    // A fade is made only while the sidebar is visible, over the area under the top strip; it is
    // raised once the new view is in place.
    CrossFade* fade = isVisible() ? new CrossFade(this, rect().adjusted(0, top_->QWidget::height(), 0, 0)) : nullptr;
    // exchange clears trackView_ first, so the redrawFoot below already sees the new state.
    if (TrackView* old = std::exchange(trackView_, nullptr)) {
        old->hide();
        old->deleteLater(); // a click inside it may be what took the learner off its track
    }
    for (QWidget* part : std::initializer_list<QWidget*>{overall_, chooseBy_, list_})
        part->setVisible(!track);
    if (track) {
        trackView_ = new TrackView(practice_, this);
        // Index 1 puts the view right under the top strip, with stretch 1 so it takes the list's
        // room.
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, trackView_, 1);
    }
    redrawFoot();
    if (fade)
        fade->raise();
    rule_->raise();
}

// Brings the LeetCode 75 section of interest to the top: the one of the track just left, or
// else the one whose problem is on screen.
void Sidebar::placeLeetCode()
{
    if (!byLeetCode())
        return;
    const std::optional<qint64> left = practice_.leftTrack();
    const Round* round = practice_.round();
    for (const Bank::LeetCodeSection& section : practice_.bank().leetcode) {
        for (const Bank::LeetCode& problem : section.problems) {
            // A track just left takes precedence: while leftTrack is set, the problem on screen is
            // not looked at.
            const bool found = left ? *left == problem.number
                                    : round && problem.question && *problem.question == round->question().id;
            if (!found)
                continue;
            // The scroll waits placeDelay milliseconds; the timer is tied to the list, and the
            // lambda checks the pointer again before scrolling. Only the first match scrolls.
            const QPointer<SidebarList> list = list_;
            QTimer::singleShot(placeDelay, list_, [list, target = QStringLiteral("lcsec:") + section.section] {
                if (list)
                    list->scrollToTop(target);
            });
            return;
        }
    }
}

void Sidebar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show places the LeetCode list; later shows leave the scroll alone.
    if (std::exchange(placed_, true))
        return;
    placeLeetCode();
}

// The rule along the trailing edge lies over every part, the list's own ground included.
void Sidebar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rule_->setGeometry(QWidget::width() - 1, 0, 1, height());
    rule_->raise();
}

void Sidebar::paintEvent(QPaintEvent*)
{
    // Fills the side colour behind the parts.
    QPainter(this).fillRect(rect(), Theme::side());
}
