// Asking for new questions and taking them into use without losing the learner's place.
#include "practice.h"

#include "base/verify.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

QString cannotReach(const QString& source, const QString& reason)
{
    return source + QStringLiteral(" could not be reached, so the questions on this Mac stay as they were. ") + reason;
}

QString problems(qsizetype count, const char* what)
{
    return count == 1 ? QStringLiteral("1 problem ") + QLatin1String(what)
                      : QString::number(count) + QStringLiteral(" problems ") + QLatin1String(what);
}

QSet<QString> ids(const Bank& bank)
{
    QSet<QString> all;
    for (const Question& question : bank.questions)
        all.insert(question.id);
    return all;
}

} // namespace

// --- The two ways of asking ------------------------------------------------------------

void Practice::refreshBank()
{
    if (demo_ || refreshing_ || site_.fetch)
        return;
    if (usesBankFile_) {
        if (changed(bankPath_) == bankFileChanged_)
            return;
        // A file that cannot be read now is tried again at the next activation.
        const QuestionsFile file = QuestionsFile::readFile(bankPath_);
        if (file.bank) {
            bankFileChanged_ = file.changed;
            use(*file.bank);
        }
        return;
    }
    const QUuid id = QUuid::createUuid();
    site_.asking = id;
    site_.fetch = ask(network(), server_, keptTag(), {}, site_.limits, this);
    connect(site_.fetch, &SiteRequest::answered, this, [this, id, request = site_.fetch.data()](const SiteAnswer& answer) {
        if (site_.asking != id || request->isCancelled())
            return;
        site_.asking.reset();
        site_.fetch.clear();
        if (const SiteAnswer::New* fresh = answer.fresh()) {
            keptCopyDecodes_ = ::keep(*fresh, bankFile_, bankTag_);
            use(fresh->bank);
        }
    });
}

void Practice::refreshNow()
{
    if (demo_ || refreshing_)
        return;
    stopFetch();
    const Bank old = bank_;

    if (usesBankFile_) {
        const QString name = QFileInfo(bankPath_).fileName();
        setRefreshing(Refreshing{QUuid::createUuid(), name, QDateTime::currentDateTime(), {}, {}, false});
        const QuestionsFile file = QuestionsFile::readFile(bankPath_);
        if (!file.bank)
            return fail(QStringLiteral("The file ") + name + QStringLiteral(" could not be read, so the questions stay as they were."));
        bankFileChanged_ = file.changed;
        const std::optional<QString> gone = use(*file.bank);
        return finish(outcome(old, *file.bank, gone));
    }

    const QString source = server_.host().isEmpty() ? server_.toString() : server_.host();
    setRefreshing(Refreshing{QUuid::createUuid(), source, QDateTime::currentDateTime(), {}, {}, false});
    const QUuid id = QUuid::createUuid();
    site_.asking = id;
    const auto watch = [this, id](SiteRequest* request) {
        if (site_.asking == id)
            site_.refreshRequest = request;
    };
    site_.fetch = ask(network(), server_, keptTag(), watch, site_.limits, this);
    connect(site_.fetch, &SiteRequest::answered, this, [this, id, old, source, request = site_.fetch.data()](const SiteAnswer& answer) {
        if (site_.asking != id || request->isCancelled())
            return;
        site_.asking.reset();
        site_.fetch.clear();
        site_.refreshRequest.clear();
        if (const SiteAnswer::New* fresh = answer.fresh()) {
            keptCopyDecodes_ = ::keep(*fresh, bankFile_, bankTag_);
            const std::optional<QString> gone = use(fresh->bank);
            finish(outcome(old, fresh->bank, gone));
        } else if (const SiteAnswer::Failed* failed = answer.failed()) {
            fail(cannotReach(source, failed->reason));
        } else {
            finish(QStringLiteral("The questions on this Mac are the latest: ") + QString::number(bank_.questions.size())
                   + QStringLiteral(" problems."));
        }
    });
}

void Practice::closeRefresh()
{
    if (refreshing_ && !refreshing_->ended)
        stopFetch();
    setRefreshing(std::nullopt);
}

// Voids the running request: its answer, should one still come, is dropped.
void Practice::stopFetch()
{
    if (site_.fetch)
        site_.fetch->cancel();
    site_.fetch.clear();
    site_.asking.reset();
    site_.refreshRequest.clear();
}

QNetworkAccessManager& Practice::network()
{
    if (!site_.network)
        site_.network = new QNetworkAccessManager(this);
    return *site_.network;
}

void Practice::setSiteLimits(SiteRequest::Limits limits)
{
    site_.limits = limits;
}

// --- The end of a refresh the learner asked for ----------------------------------------

void Practice::finish(const QString& message)
{
    if (!refreshing_)
        return;
    Refreshing ended = *refreshing_;
    const QDateTime now = QDateTime::currentDateTime();
    ended.ended = now;
    ended.outcome = message;
    setRefreshing(ended);
    // On screen for at least 0.9 s in all, and its sentence for 1.4 s more.
    const qint64 wait = std::max<qint64>(0, now.msecsTo(ended.began.addMSecs(900))) + 1400;
    QTimer::singleShot(wait, this, [this, id = ended.id] {
        if (refreshing_ && refreshing_->id == id)
            setRefreshing(std::nullopt);
    });
}

void Practice::fail(const QString& message)
{
    if (!refreshing_)
        return;
    Refreshing ended = *refreshing_;
    ended.ended = QDateTime::currentDateTime();
    ended.outcome = message;
    ended.failed = true;
    setRefreshing(ended);
}

QString Practice::outcome(const Bank& old, const Bank& fresh, const std::optional<QString>& gone)
{
    const QSet<QString> before = ids(old), after = ids(fresh);
    const qsizetype added = (after - before).size(), removed = (before - after).size();
    QStringList parts;
    if (added > 0)
        parts.append(problems(added, "added"));
    if (removed > 0)
        parts.append(problems(removed, "removed"));
    const QString count = QString::number(fresh.questions.size());
    QString sentence = parts.isEmpty()
        ? QStringLiteral("The ") + count + QStringLiteral(" problems are the same ones, with the site's latest text.")
        : parts.join(QStringLiteral(" and ")) + QStringLiteral(": ") + count + QStringLiteral(" problems in all.");
    if (gone)
        sentence += QStringLiteral(" The problem on screen, ") + *gone + QStringLiteral(", was removed, so the next problem is open.");
    return sentence;
}

// --- What the refresh window reads -------------------------------------------------------

double Practice::refreshLine(const QDateTime& at) const
{
    if (!refreshing_)
        return 0;
    const double s = refreshing_->began.msecsTo(at) / 1000.0;
    const double cap = s / 0.9;
    double line = 0;
    if (refreshing_->ended)
        line = std::min(cap, 1.0);
    else if (site_.refreshRequest && site_.refreshRequest->expected() > 0)
        line = std::min({double(site_.refreshRequest->received()) / double(site_.refreshRequest->expected()), 0.95, cap});
    else
        line = std::min(0.9 * (1 - std::exp(-s / 2.5)), cap);
    return std::max(line, 0.0); // a moment before the start draws nothing
}

std::optional<QString> Practice::refreshBytes() const
{
    if (refreshing_ && refreshing_->ended)
        return std::nullopt;
    if (!site_.refreshRequest || site_.refreshRequest->expected() <= 0)
        return std::nullopt;
    return QString::asprintf("%.1f of %.1f MB", double(site_.refreshRequest->received()) / 1e6,
                             double(site_.refreshRequest->expected()) / 1e6);
}

// --- Taking a new bank into use ----------------------------------------------------------

std::optional<QString> Practice::use(const Bank& bank)
{
    checkNewTopics(bank);
    setBank(bank);
    if (loadError_)
        assign(loadError_, std::optional<QString>(), &Practice::loadErrorChanged);
    if (kept_.track && !bank.tracksByNumber.contains(*kept_.track))
        leaveTrack();

    // The trail keeps every round whose question is still asked by the bank, with its code.
    Trail kept;
    int position = -1;
    std::optional<Question> dropped;
    for (int i = 0; i < trail_.size(); ++i) {
        const std::shared_ptr<Round>& round = trail_.at(i);
        const Question* fresh = bank.question(round->question().id);
        if (!fresh) {
            if (i == at_)
                position = int(kept.size()) - 1;
            if (round == round_)
                dropped = round->question();
            continue;
        }
        if (round->code() == round->question().starter)
            round->setCode(fresh->starter);
        round->setQuestion(*fresh);
        if (i == at_)
            position = int(kept.size());
        kept.append(round);
    }
    VERIFY(position >= -1 && position < kept.size()); // the position is on the new trail
    setTrail(kept);
    setAt(position);

    if (dropped) {
        leave(); // a grade still on its way belongs to a question that is gone
        setRound(nullptr);
        if (const std::optional<int> next = near(+1))
            show(*next);
        else
            begin(pickNext(dropped->id), false);
        if (track() && round_)
            showStep(round_->question().id);
        return dropped->title;
    }
    if (round_)
        save();
    else
        begin(pickNext(std::nullopt), false);
    return std::nullopt;
}
