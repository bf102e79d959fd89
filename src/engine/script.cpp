// Demonstration scripts: one line of steps that drives the engine unattended.
#include "practice.h"

#include "bank/filter.h"
#include "text/export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

} // namespace

void Practice::endProcess(int status)
{
    std::fflush(stdout);
    std::exit(status);
}

void Practice::printOut(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void Practice::demonstrate(const QString& script)
{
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
                begin(words.at(1), false);
        } else if (name == QLatin1String("code") || name == QLatin1String("submit")) {
            if (!round_)
                continue;
            const Question& question = round_->question();
            round_->setCode(last == QLatin1String("answer") ? question.answer : question.starter);
            if (name == QLatin1String("submit"))
                submit();
        } else if (name == QLatin1String("answer")) {
            look(true);
        } else if (name == QLatin1String("by")) {
            if (words.size() < 2)
                continue;
            if (words.at(1) == QLatin1String("leetcode"))
                chooseLeetCode();
            else
                choose(words.at(1) == QLatin1String("lesson") ? Choosing::lessons : Choosing::topics);
        } else if (name == QLatin1String("filter")) {
            setFilter(rest(words));
        } else if (name == QLatin1String("refresh")) {
            refreshNow();
        } else if (name == QLatin1String("cancel")) {
            closeRefresh();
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
                goOnTrack(*number, words.size() > 2);
        } else if (name == QLatin1String("leave")) {
            leaveTrack();
        } else if (name == QLatin1String("next")) {
            next();
        } else if (name == QLatin1String("sheet")) {
            if (words.size() < 3)
                continue;
            SheetSubject subject{kindOf(words.at(1)), words.at(2), std::nullopt};
            if (words.size() > 3)
                subject.open = words.at(3);
            setSheet(subject);
        } else if (name == QLatin1String("closed")) {
            keep(&Kept::sidebarOpen, false);
        } else if (name == QLatin1String("fold")) {
            if (words.size() > 1 && !kept_.foldedSections.value_or(QSet<QString>()).contains(words.at(1)))
                toggleFoldSection(words.at(1));
        } else if (name == QLatin1String("none")) {
            checkNone();
        } else if (name == QLatin1String("pane")) {
            bool ok = false;
            const double width = words.size() > 1 ? words.at(1).toDouble(&ok) : 0;
            if (ok && std::isfinite(width)) // "nan" and "inf" read as numbers but are no width
                keep(&Kept::paneWidth, std::optional<double>(width));
        } else if (name == QLatin1String("xcode")) {
            if (words.size() > 1)
                writeXcode(rest(words));
        } else if (name == QLatin1String("quit")) {
            exitWith(0);
        } else if (name == QLatin1String("selftest")) {
            QTimer::singleShot(0, this, [this] { exitWith(selfTest() == 0 ? 0 : 1); });
        }
    }
}

// Every live lesson gets two questions in the score and a third seen twice and not in it.
void Practice::example()
{
    Kept filled = kept_;
    qint64 n = 0;
    for (const Bank::Lesson& lesson : bank_.liveLessons()) {
        for (qsizetype j = 0; j < std::min<qsizetype>(3, lesson.questions.size()); ++j) {
            const QString& id = lesson.questions.at(j).id;
            filled.seen[id] = j < 2 ? 1 : 2;
            filled.last[id] = ++n;
            if (j < 2)
                filled.right.insert(id);
        }
    }
    filled.tick = n + 2;
    setKept(filled);
}

void Practice::count()
{
    printLine(QStringLiteral("questions: ") + QString::number(bank_.questions.size()));
    printLine(QStringLiteral("on screen: ") + (round_ ? round_->question().id : QStringLiteral("nothing")));
    if (!Bank::LeetCode::words(filter_).isEmpty())
        printLine(QStringLiteral("matching \"") + filter_ + QStringLiteral("\": ")
                  + QString::number(bank_.questionsMatching(filter_).size()));
}

// Written whole or not at all; a path that cannot be written leaves nothing behind.
void Practice::writeXcode(const QString& path)
{
    if (!round_)
        return;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(xcodeFile(round_->question(), round_->code()).toUtf8());
    file.commit();
}
