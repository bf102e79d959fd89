#include "practice.h"

#include "base/verify.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#ifndef TAVOLIN_SERVER
#define TAVOLIN_SERVER "https://tavolin.app/"
#endif

Practice::Practice(QObject* parent)
    : Practice(QProcessEnvironment::systemEnvironment(), nullptr, parent)
{
}

Practice::Practice(const QProcessEnvironment& environment, std::shared_ptr<Grading> grading, QObject* parent,
                   std::future<QuestionsFile> questions)
    : QObject(parent), grading_(grading ? std::move(grading) : defaultGrading())
{
    const QString home = folder(environment);
    QDir().mkpath(home); // a failure shows later as failed reads and skipped saves
    file_ = QDir(home).filePath(QStringLiteral("practice.json"));
    bankFile_ = QuestionsFile::keptCopy(environment);
    bankTag_ = QDir(home).filePath(QStringLiteral("mac.json.etag"));

    const QUrl given(environment.value(QStringLiteral("TAVOLIN_SERVER")), QUrl::StrictMode);
    server_ = environment.contains(QStringLiteral("TAVOLIN_SERVER")) && given.isValid() && !given.isEmpty()
        ? given
        : QUrl(QStringLiteral(TAVOLIN_SERVER));

    loadQuestions(questions.valid() ? questions.get() : QuestionsFile::read(environment));
    loadKept(environment);
    restoreTrack();
    start();
    refreshBank();

    // Played by a Script that the host makes on this engine.
    if (environment.contains(QStringLiteral("TAVOLIN_DEMO")))
        script_ = environment.value(QStringLiteral("TAVOLIN_DEMO"));
    else if (environment.contains(QStringLiteral("TAVOLIN_STEPS")) && environment.contains(QStringLiteral("TAVOLIN_SUPPORT")))
        script_ = environment.value(QStringLiteral("TAVOLIN_STEPS"));
}

Practice::~Practice() = default;

QString Practice::folder(const QProcessEnvironment& environment)
{
    const QString support = environment.value(QStringLiteral("TAVOLIN_SUPPORT"));
    if (!support.isEmpty())
        return support;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tavolin"));
}

std::optional<QDateTime> Practice::changed(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime modified = info.lastModified();
    if (!modified.isValid())
        return std::nullopt;
    return modified;
}

void Practice::printOut(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void Practice::endProcess(int status)
{
    std::fflush(stdout);
    std::exit(status);
}

void Practice::setGrading(std::shared_ptr<Grading> grading)
{
    grading_ = grading ? std::move(grading) : defaultGrading();
}

// --- Start-up ---------------------------------------------------------------------------

void Practice::loadQuestions(QuestionsFile file)
{
    usesBankFile_ = file.named;
    if (usesBankFile_) {
        bankPath_ = file.path;
        bankFileChanged_ = file.changed;
    } else {
        keptCopyDecodes_ = file.bank.has_value();
    }
    setBank(file.bank ? *file.bank : Bank::empty());
    // Only a file the learner named is worth a message; a missing or broken kept copy is
    // simply fetched again.
    if (!file.bank && usesBankFile_)
        assign(loadError_, std::optional<QString>(file.error), &Practice::loadErrorChanged);
}

void Practice::loadKept(const QProcessEnvironment& environment)
{
    demo_ = environment.contains(QStringLiteral("TAVOLIN_DEMO"));
    if (demo_) {
        setKept(Kept::fresh(bank_));
        return;
    }
    Kept::removeLeftovers(file_);
    const std::optional<Kept> read = Kept::read(file_);
    written_ = read;
    setKept(read ? *read : Kept::fresh(bank_));
    checkNewTopics(bank_);
}

void Practice::restoreTrack()
{
    if (!kept_.track)
        return;
    if (const Bank::Track* found = track())
        setTrackFolded(Bank::Track::closed(*found, kept_.right));
    else
        keep(&Kept::track, std::optional<qint64>());
}

void Practice::start()
{
    const std::optional<QString>& current = kept_.current;
    if (current) {
        if (const Question* question = bank_.question(*current); question && isAsked(*question)) {
            begin(*current, true);
            return;
        }
    }
    begin(pickNext(std::nullopt), false);
}

// --- The kept state ---------------------------------------------------------------------

void Practice::save()
{
    // Showing the question left on screen at start saves, and would write the whole file
    // again as it was read, forcing it to disk before the first frame.
    if (demo_ || kept_ == written_)
        return;
    if (kept_.write(file_)) // a failed write is retried at the next save
        written_ = kept_;
}

std::optional<QString> Practice::keptTag() const
{
    // A copy that does not decode has to come whole: with its tag the site would answer
    // "same" and keep the bank empty.
    if (!keptCopyDecodes_)
        return std::nullopt;
    return ::keptTag(bankFile_, bankTag_);
}

void Practice::setKept(const Kept& kept)
{
    assign(kept_, kept, &Practice::keptChanged);
}

void Practice::checkNewTopics(const Bank& bank)
{
    QSet<QString> live;
    for (const Bank::Topic& topic : bank.liveTopics())
        live.insert(topic.id);
    QSet<QString> known;
    if (kept_.knownTopics) {
        known = *kept_.knownTopics;
    } else {
        for (const Bank::Topic& topic : bank_.liveTopics())
            known.insert(topic.id);
    }
    Kept updated = kept_;
    for (const QString& id : live) {
        if (!known.contains(id))
            updated.checked.insert(id);
    }
    updated.knownTopics = known | live;
    setKept(updated);
}

void Practice::setSidebarOpen(bool open)
{
    if (kept_.sidebarOpen == open)
        return;
    keep(&Kept::sidebarOpen, open);
    save();
}

// --- Observed fields --------------------------------------------------------------------

void Practice::setBank(const Bank& bank)
{
    // Banks are only ever replaced whole, by a read of a questions file.
    bank_ = bank;
    emit bankChanged();
}

void Practice::setTrail(const Trail& trail) { assign(trail_, trail, &Practice::trailChanged); }
void Practice::setAt(int at) { assign(at_, at, &Practice::atChanged); }
void Practice::setRound(const std::shared_ptr<Round>& round)
{
    // The round on screen is the trail's round at `at`.
    VERIFY(!round || (at_ >= 0 && at_ < trail_.size() && trail_.at(at_) == round));
    assign(round_, round, &Practice::roundChanged);
}
void Practice::setSheet(const std::optional<SheetSubject>& sheet) { assign(sheet_, sheet, &Practice::sheetChanged); }
void Practice::setFlash(const std::optional<Flash>& flash) { assign(flash_, flash, &Practice::flashChanged); }
void Practice::setReveal(const std::optional<Reveal>& reveal) { assign(reveal_, reveal, &Practice::revealChanged); }
void Practice::setLeftTrack(std::optional<qint64> left) { assign(leftTrack_, left, &Practice::leftTrackChanged); }
void Practice::setTrackFolded(const QSet<QString>& folded) { assign(trackFolded_, folded, &Practice::trackFoldedChanged); }
void Practice::setRefreshing(const std::optional<Refreshing>& refreshing)
{
    assign(refreshing_, refreshing, &Practice::refreshingChanged);
}

// --- Filter -----------------------------------------------------------------------------

void Practice::setFilter(const QString& filter) { assign(filter_, filter, &Practice::filterChanged); }

void Practice::focusFilter()
{
    if (track())
        return;
    if (!kept_.sidebarOpen) {
        keep(&Kept::sidebarOpen, true);
        save();
    }
    assign(filterFocus_, filterFocus_ + 1, &Practice::filterFocusChanged);
}
