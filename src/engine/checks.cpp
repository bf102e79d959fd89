// The learner's boxes, the ways of choosing, and the folds of the sidebar.
#include "practice.h"

#include <algorithm>

namespace {

void flip(QSet<QString>& set, const QString& id)
{
    if (!set.remove(id))
        set.insert(id);
}

// The ids of a group's live topics or a section's live lessons.
template <typename Part>
QStringList idsOf(const QList<Part>& parts)
{
    QStringList ids;
    for (const Part& part : parts)
        ids.append(part.id);
    return ids;
}

bool holdsAll(const QSet<QString>& set, const QStringList& ids)
{
    return std::all_of(ids.cbegin(), ids.cend(), [&set](const QString& id) { return set.contains(id); });
}

bool holdsNone(const QSet<QString>& set, const QStringList& ids)
{
    return std::none_of(ids.cbegin(), ids.cend(), [&set](const QString& id) { return set.contains(id); });
}

// Puts every id in the set, or takes every one out.
void setAll(QSet<QString>& set, const QStringList& ids, bool present)
{
    for (const QString& id : ids) {
        if (present)
            set.insert(id);
        else
            set.remove(id);
    }
}

} // namespace

// Every change of the checks goes through here: the question on screen moves on at once
// when the change stops it being asked, and one comes when none is on screen and some are.
void Practice::changeChecks(const std::function<void(Kept&)>& change)
{
    const bool wasAsked = round_ && isAsked(round_->question());
    Kept changed = kept_;
    change(changed);
    setKept(changed);
    if (round_ && wasAsked && !isAsked(round_->question())) {
        next();
        return;
    }
    if (!round_ && !pool().isEmpty()) {
        next();
        return;
    }
    save();
}

void Practice::toggleTopic(const QString& id)
{
    changeChecks([&](Kept& kept) { flip(kept.checked, id); });
}

void Practice::toggleGroup(const QString& id)
{
    const Bank::Group* group = bank_.group(id);
    if (!group)
        return;
    const QStringList live = idsOf(group->live());
    // All checked: uncheck them all; otherwise check them all.
    changeChecks([&](Kept& kept) { setAll(kept.checked, live, !holdsAll(kept.checked, live)); });
}

void Practice::toggleLesson(const QString& key)
{
    changeChecks([&](Kept& kept) {
        QSet<QString> off = kept.offLessons.value_or(QSet<QString>());
        flip(off, key);
        kept.offLessons = off;
    });
}

void Practice::toggleSection(const QString& id)
{
    const Bank::Section* section = bank_.section(id);
    if (!section)
        return;
    const QStringList live = idsOf(section->live());
    // All on (none off): turn them all off; otherwise turn them all on.
    changeChecks([&](Kept& kept) {
        QSet<QString> off = kept.offLessons.value_or(QSet<QString>());
        setAll(off, live, holdsNone(off, live));
        kept.offLessons = off;
    });
}

void Practice::checkAll()
{
    changeChecks([&](Kept& kept) {
        if (kept.choosing == Choosing::lessons) {
            kept.offLessons = QSet<QString>();
            return;
        }
        for (const Bank::Topic& topic : bank_.liveTopics())
            kept.checked.insert(topic.id);
    });
}

void Practice::checkNone()
{
    changeChecks([&](Kept& kept) {
        if (kept.choosing == Choosing::lessons) {
            QSet<QString> off;
            for (const Bank::Lesson& lesson : bank_.liveLessons())
                off.insert(lesson.id);
            kept.offLessons = off;
            return;
        }
        kept.checked.clear();
    });
}

void Practice::choose(Choosing way)
{
    if (choosing() == way && !kept_.byLeetCode.value_or(false))
        return;
    changeChecks([&](Kept& kept) {
        kept.byLeetCode.reset();
        kept.choosing = way;
    });
}

// --- Folds: they change nothing that is asked -------------------------------------------

void Practice::toggleFold(const QString& group)
{
    QSet<QString> folded = kept_.folded;
    flip(folded, group);
    keep(&Kept::folded, folded);
    save();
}

void Practice::toggleFoldSection(const QString& id)
{
    QSet<QString> folded = kept_.foldedSections.value_or(QSet<QString>());
    flip(folded, id);
    keep(&Kept::foldedSections, std::optional<QSet<QString>>(folded));
    save();
}

void Practice::toggleFoldLeetCode(const QString& section)
{
    QSet<QString> folded = kept_.foldedLeetCode.value_or(QSet<QString>());
    flip(folded, section);
    keep(&Kept::foldedLeetCode, std::optional<QSet<QString>>(folded));
    save();
}
