#pragma once

#include "bank/bank.h"
#include "grading.h"
#include "kept.h"
#include "questions-file.h"
#include "refresh.h"
#include "round.h"
#include "scoring.h"
#include "showing.h"
#include "site.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <future>
#include <memory>
#include <optional>

// The one engine object: the bank, the learner's kept state, the trail of rounds and the
// question on screen, and every operation that changes them. Main thread only; views read
// the observed fields (each with a …Changed signal that fires only on a real change) and
// call one operation per control.
class Practice : public QObject {
    Q_OBJECT

public:
    using Trail = QList<std::shared_ptr<Round>>;

    // Starts up from the process environment.
    explicit Practice(QObject* parent = nullptr);
    // Starts up from the given environment and grades with grading (the default grader
    // when none is given). Given questions (QuestionsFile::read of the same environment,
    // under way on another thread), start-up waits for them instead of reading the file.
    explicit Practice(const QProcessEnvironment& environment, std::shared_ptr<Grading> grading = nullptr,
                      QObject* parent = nullptr, std::future<QuestionsFile> questions = {});
    ~Practice() override;

    // The folder of the engine's files for an environment.
    static QString folder(const QProcessEnvironment& environment);
    // The modification date of a file; none when it cannot be read.
    static std::optional<QDateTime> changed(const QString& path);

    // --- Observed fields --------------------------------------------------------------
    const Bank& bank() const { return bank_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    const Kept& kept() const { return kept_; }
    const Trail& trail() const { return trail_; }
    int at() const { return at_; }
    Round* round() const { return round_.get(); }
    const std::optional<SheetSubject>& sheet() const { return sheet_; }
    const std::optional<Flash>& flash() const { return flash_; }
    const std::optional<Reveal>& reveal() const { return reveal_; }
    std::optional<qint64> leftTrack() const { return leftTrack_; }
    const QString& filter() const { return filter_; }
    int filterFocus() const { return filterFocus_; }
    const QSet<QString>& trackFolded() const { return trackFolded_; }
    const std::optional<Refreshing>& refreshing() const { return refreshing_; }

    // --- Fixed at start-up ------------------------------------------------------------
    bool demo() const { return demo_; }
    const QString& file() const { return file_; }
    const QString& bankFile() const { return bankFile_; }
    const QString& bankTag() const { return bankTag_; }
    const QUrl& server() const { return server_; }
    // TAVOLIN_BANK named the questions file, so a refresh reads that file again.
    bool usesBankFile() const { return usesBankFile_; }
    // The script start-up was asked to play, if any.
    const std::optional<QString>& script() const { return script_; }

    void setGrading(std::shared_ptr<Grading> grading);

    // --- Start-up and the kept state ----------------------------------------------------
    void start();
    void save();
    std::optional<QString> keptTag() const;
    // Replaces the kept state whole (the rules self-check starts its scenarios so).
    void setKept(const Kept& kept);
    // Brings the checks up to date with the live levels of a bank.
    void checkNewTopics(const Bank& bank);
    void setSidebarOpen(bool open);

    // --- Rounds and the trail ---------------------------------------------------------
    void begin(const std::optional<QString>& id, bool resume);
    void open(const QString& id);
    void next();
    void back();
    bool canGoBack() const;
    void startOver();
    // The learner typed: the round on screen takes the editor's whole text as its code.
    void edit(const QString& code);
    void escape();
    double paneWidth(double total) const;
    void setPaneWidth(std::optional<double> width, double total);
    void dragEnded();
    // Empties the trail and leaves no question on screen (the rules self-check starts its
    // scenarios so).
    void clearTrail();
    static double room(const Grade& grade);

    // --- Scoring ----------------------------------------------------------------------
    bool canSubmit() const;
    void submit();
    void settle(Round* round, const Grade& grade);
    void look(std::optional<bool> show = std::nullopt);
    void revealInSheet(const QString& id);
    Share share(const QList<Question>& questions) const;
    Share shareTopic(const QString& id) const;
    Share shareGroup(const QString& id) const;
    Share shareLesson(const QString& key) const;
    Share shareSection(const QString& id) const;
    Share overall() const;
    bool isRight(const QString& id) const;

    // --- Choosing the next question ---------------------------------------------------
    Choosing choosing() const;
    bool isAsked(const Question& question) const;
    QList<Question> pool() const;
    std::optional<QString> pickNext(const std::optional<QString>& avoiding) const;

    // --- Checks and ways of choosing ------------------------------------------------
    void toggleTopic(const QString& id);
    void toggleGroup(const QString& id);
    void toggleLesson(const QString& key);
    void toggleSection(const QString& id);
    void checkAll();
    void checkNone();
    void choose(Choosing way);
    void toggleFold(const QString& group);
    void toggleFoldSection(const QString& id);
    void toggleFoldLeetCode(const QString& section);
    void setSheet(const std::optional<SheetSubject>& sheet);

    // --- LeetCode 75 and tracks -----------------------------------------------------
    const Bank::Track* track() const;
    void chooseLeetCode();
    void goOnTrack(qint64 number, bool keeping);
    void leaveTrack();
    std::optional<QString> nextStep(const Bank::Track& track, const std::optional<QString>& avoiding) const;
    std::optional<QString> nextUp(const Bank::Track& track) const;
    QSet<QString> litLessons(const Bank::Track& track) const;
    void showStep(const QString& id);
    void jump(const QString& lesson);
    void toggleFoldTrackLesson(const QString& lesson);

    // --- Filter -----------------------------------------------------------------------
    void setFilter(const QString& filter);
    void focusFilter();

    // --- Questions refresh ----------------------------------------------------------
    void refreshBank();
    void refreshNow();
    void closeRefresh();
    // Puts a new bank in use; answers the title of the question on screen when the new
    // bank no longer has it.
    std::optional<QString> use(const Bank& bank);
    // How far the refresh window's progress line is drawn at a moment, from 0 to 1.
    double refreshLine(const QDateTime& at) const;
    // The download counter under the line, such as "0.4 of 1.2 MB"; none without a size.
    std::optional<QString> refreshBytes() const;
    // The sentence after a successful refresh: what was added and removed.
    static QString outcome(const Bank& old, const Bank& fresh, const std::optional<QString>& gone);
    void finish(const QString& message);
    void fail(const QString& message);
    // The limits of each request to the site (tests use a short time limit).
    void setSiteLimits(SiteRequest::Limits limits);

    // --- The process ------------------------------------------------------------------
    // One line to standard output, flushed at once (tests collect the lines instead). The
    // demonstration script, the rules self-check and the window steps all print through it.
    std::function<void(const QString& line)> printLine = &Practice::printOut;
    // Ends the process with a status (tests put something milder in its place).
    std::function<void(int status)> exitWith = &Practice::endProcess;
    static void printOut(const QString& line);
    static void endProcess(int status);

signals:
    void bankChanged();
    void loadErrorChanged();
    void keptChanged();
    void trailChanged();
    void atChanged();
    void roundChanged();
    void sheetChanged();
    void flashChanged();
    void revealChanged();
    void leftTrackChanged();
    void filterChanged();
    void filterFocusChanged();
    void trackFoldedChanged();
    void refreshingChanged();

private:
    // Assigns an observed field and signals only when the value changed.
    template <typename T>
    void assign(T& field, const T& value, void (Practice::*changed)());
    // Changes one field of the kept state, signalling keptChanged only on a real change.
    template <typename T>
    void keep(T Kept::*field, const T& value);
    void setBank(const Bank& bank);
    void setTrail(const Trail& trail);
    void setAt(int at);
    void setRound(const std::shared_ptr<Round>& round);
    void setFlash(const std::optional<Flash>& flash);
    void setReveal(const std::optional<Reveal>& reveal);
    void setLeftTrack(std::optional<qint64> leftTrack);
    void setTrackFolded(const QSet<QString>& folded);
    void setRefreshing(const std::optional<Refreshing>& refreshing);

    void loadQuestions(QuestionsFile file);
    void loadKept(const QProcessEnvironment& environment);
    void restoreTrack();

    void show(int i);
    std::optional<int> near(int step) const;
    void leave();
    void graded(const std::shared_ptr<Round>& round, const QUuid& run, const Grade& grade);

    void scored(Round& round, const std::function<void()>& change);
    void markRight(const QString& id, bool right);
    void spoilByLook(Round& round);
    void light(const QSet<QString>& before);
    int scorePercent(const Question& question) const;

    void changeChecks(const std::function<void(Kept&)>& change);

    void stopFetch();
    QNetworkAccessManager& network();

    // The refresh's link to the site: the request in flight and whose answer is awaited.
    struct Site {
        QNetworkAccessManager* network = nullptr; // made at the first request
        QPointer<SiteRequest> fetch;              // the running request, background or on request
        std::optional<QUuid> asking;              // its id: an answer applies only while it holds
        QPointer<SiteRequest> refreshRequest;     // the request on request, read for progress
        SiteRequest::Limits limits;
    };

    Bank bank_;
    std::optional<QString> loadError_;
    Kept kept_;
    Trail trail_;
    int at_ = -1;
    std::shared_ptr<Round> round_;
    std::optional<SheetSubject> sheet_;
    std::optional<Flash> flash_;
    std::optional<Reveal> reveal_;
    std::optional<qint64> leftTrack_;
    QString filter_;
    int filterFocus_ = 0;
    std::optional<QDateTime> bankFileChanged_;
    QSet<QString> trackFolded_;
    std::shared_ptr<Grading> grading_;
    QString file_;
    QString bankFile_;
    QString bankTag_;
    QUrl server_;
    std::optional<Refreshing> refreshing_;
    bool demo_ = false;
    bool usesBankFile_ = false;    // TAVOLIN_BANK named the questions file
    QString bankPath_;             // that file's path
    bool keptCopyDecodes_ = false; // the kept copy of the site's file decoded into a bank
    std::optional<Kept> written_;  // what the kept file holds: as read at start, or as last saved
    std::optional<QString> script_;
    Site site_;
};

template <typename T>
void Practice::assign(T& field, const T& value, void (Practice::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

template <typename T>
void Practice::keep(T Kept::*field, const T& value)
{
    if (kept_.*field == value)
        return;
    kept_.*field = value;
    emit keptChanged();
}
