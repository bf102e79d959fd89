// Demonstration scripts: one line of steps that drives the engine unattended.
#include "script.h"

#include "practice.h"
#include "selfcheck.h"

#include "bank/filter.h"
#include "text/export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QStringList wordsOf(const QString& step)
{
    return step.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The step's arguments from the second word on, joined again: paths and filters may hold ":".
QString rest(const QStringList& words)
{
    return words.mid(1).join(QLatin1Char(':'));
}

std::optional<qint64> whole(const QString& word)
{
    bool ok = false;
    const qint64 value = word.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

SheetSubject::Kind kindOf(const QString& word)
{
    if (word == QLatin1String("group"))
        return SheetSubject::Kind::group;
    if (word == QLatin1String("section"))
        return SheetSubject::Kind::section;
    if (word == QLatin1String("lesson"))
        return SheetSubject::Kind::lesson;
    return SheetSubject::Kind::topic;
}

// Steps that set a kept field directly do not save: the operations they stand in for are
// not called.
template <typename T>
void setKept(Practice& practice, T Kept::*field, const T& value)
{
    Kept kept = practice.kept();
    kept.*field = value;
    practice.setKept(kept);
}

} // namespace

Script::Script(Practice& practice, QObject* parent) : QObject(parent), practice_(practice) {}

void Script::start()
{
    if (const std::optional<QString>& script = practice_.script())
        QTimer::singleShot(0, this, [this, script = *script] { demonstrate(script); });
}

void Script::demonstrate(const QString& script)
{
    Practice& p = practice_;
    const QStringList steps = script.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QStringList words = wordsOf(steps.at(i));
        if (words.isEmpty())
            continue;
        const QString& name = words.first();
        const QString last = words.last();

        if (name == QLatin1String("pause")) {
            const std::optional<qint64> given = words.size() > 1 ? whole(words.at(1)) : std::nullopt;
            const int wait = given && *given >= 0 && *given <= std::numeric_limits<int>::max() ? int(*given) : 1000;
            const QString after = steps.mid(i + 1).join(QLatin1Char(','));
            QTimer::singleShot(wait, this, [this, after] { demonstrate(after); });
            return;
        }
        if (name == QLatin1String("example")) {
            example();
        } else if (name == QLatin1String("open")) {
            if (words.size() > 1)
                p.begin(words.at(1), false);
        } else if (name == QLatin1String("code") || name == QLatin1String("submit")) {
            Round* round = p.round();
            if (!round)
                continue;
            const Question& question = round->question();
            round->setCode(last == QLatin1String("answer") ? question.answer : question.starter);
            if (name == QLatin1String("submit"))
                p.submit();
        } else if (name == QLatin1String("answer")) {
            p.look(true);
        } else if (name == QLatin1String("by")) {
            if (words.size() < 2)
                continue;
            if (words.at(1) == QLatin1String("leetcode"))
                p.chooseLeetCode();
            else
                p.choose(words.at(1) == QLatin1String("lesson") ? Choosing::lessons : Choosing::topics);
        } else if (name == QLatin1String("filter")) {
            p.setFilter(rest(words));
        } else if (name == QLatin1String("refresh")) {
            p.refreshNow();
        } else if (name == QLatin1String("cancel")) {
            p.closeRefresh();
        } else if (name == QLatin1String("picture")) {
            if (windowStep && words.size() > 1)
                windowStep({name, rest(words)});
        } else if (name == QLatin1String("size") || name == QLatin1String("stress")) {
            if (windowStep)
                windowStep(words);
        } else if (name == QLatin1String("count")) {
            count();
        } else if (name == QLatin1String("track")) {
            if (const std::optional<qint64> number = words.size() > 1 ? whole(words.at(1)) : std::nullopt)
                p.goOnTrack(*number, words.size() > 2);
        } else if (name == QLatin1String("leave")) {
            p.leaveTrack();
        } else if (name == QLatin1String("next")) {
            p.next();
        } else if (name == QLatin1String("sheet")) {
            if (words.size() < 3)
                continue;
            SheetSubject subject{kindOf(words.at(1)), words.at(2), std::nullopt};
            if (words.size() > 3)
                subject.open = words.at(3);
            p.setSheet(subject);
        } else if (name == QLatin1String("closed")) {
            setKept(p, &Kept::sidebarOpen, false);
        } else if (name == QLatin1String("fold")) {
            if (words.size() > 1 && !p.kept().foldedSections.value_or(QSet<QString>()).contains(words.at(1)))
                p.toggleFoldSection(words.at(1));
        } else if (name == QLatin1String("none")) {
            p.checkNone();
        } else if (name == QLatin1String("pane")) {
            bool ok = false;
            const double width = words.size() > 1 ? words.at(1).toDouble(&ok) : 0;
            if (ok && std::isfinite(width)) // "nan" and "inf" read as numbers but are no width
                setKept(p, &Kept::paneWidth, std::optional<double>(width));
        } else if (name == QLatin1String("xcode")) {
            if (words.size() > 1)
                writeXcode(rest(words));
        } else if (name == QLatin1String("quit")) {
            p.exitWith(0);
        } else if (name == QLatin1String("selftest")) {
            QTimer::singleShot(0, this, [this] { selfTest(); });
        }
    }
}

// Every live lesson gets two questions in the score and a third seen twice and not in it.
void Script::example()
{
    Kept filled = practice_.kept();
    qint64 n = 0;
    for (const Bank::Lesson& lesson : practice_.bank().liveLessons()) {
        for (qsizetype j = 0; j < std::min<qsizetype>(3, lesson.questions.size()); ++j) {
            const QString& id = lesson.questions.at(j).id;
            filled.seen[id] = j < 2 ? 1 : 2;
            filled.last[id] = ++n;
            if (j < 2)
                filled.right.insert(id);
        }
    }
    filled.tick = n + 2;
    practice_.setKept(filled);
}

void Script::count()
{
    const Practice& p = practice_;
    p.printLine(QStringLiteral("questions: ") + QString::number(p.bank().questions.size()));
    p.printLine(QStringLiteral("on screen: ") + (p.round() ? p.round()->question().id : QStringLiteral("nothing")));
    if (!Bank::LeetCode::words(p.filter()).isEmpty())
        p.printLine(QStringLiteral("matching \"") + p.filter() + QStringLiteral("\": ")
                    + QString::number(p.bank().questionsMatching(p.filter()).size()));
}

// Written whole or not at all; a path that cannot be written leaves nothing behind.
void Script::writeXcode(const QString& path)
{
    const Round* round = practice_.round();
    if (!round)
        return;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(xcodeFile(round->question(), round->code()).toUtf8());
    file.commit();
}

void Script::selfTest()
{
    practice_.exitWith(SelfCheck(practice_).run() == 0 ? 0 : 1);
}
