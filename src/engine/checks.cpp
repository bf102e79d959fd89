// The learner's boxes, the ways of choosing, and the folds of the sidebar.
#include "practice.h"

namespace {

void flip(QSet<QString>& set, const QString& id)
{
    if (!set.remove(id))
        set.insert(id);
}

} // namespace

// Every change of the checks goes through here: the question on screen moves on at once
// when the change stops it being asked, and one comes when none is on screen and some are.
void Practice::changeChecks(const std::function<void(Kept&)>& change)
{
    const bool wasAsked = round_ && isAsked(round_->question());
    Kept changed = kept_;
    change(changed);
    setKeptValue(changed);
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
    QStringList live;
    for (const Bank::Topic& topic : group->live())
        live.append(topic.id);
    changeChecks([&](Kept& kept) {
        bool all = true;
        for (const QString& topic : live)
            all = all && kept.checked.contains(topic);
        for (const QString& topic : live) {
            if (all)
                kept.checked.remove(topic);
            else
                kept.checked.insert(topic);
        }
    });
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
    QStringList live;
    for (const Bank::Lesson& lesson : section->live())
        live.append(lesson.id);
    changeChecks([&](Kept& kept) {
        QSet<QString> off = kept.offLessons.value_or(QSet<QString>());
        bool noneOff = true;
        for (const QString& lesson : live)
            noneOff = noneOff && !off.contains(lesson);
        for (const QString& lesson : live) {
            if (noneOff)
                off.insert(lesson);
            else
                off.remove(lesson);
        }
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
