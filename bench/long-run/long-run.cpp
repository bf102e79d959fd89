// The headless engine plays many rounds in a row: scripted grades first (a third of them
// misses), then real ones (answers, starters and code that does not compile, in turn). Prints
// resident memory after a warm-up and after each stretch, the longest the trail grew, the job
// folders and processes left behind, and how often each outcome came. Figures to read, not
// assertions:
//   long-run [REAL_GRADES] [SCRIPTED_ROUNDS]
#include "base/verify.h"
#include "engine/grading.h"
#include "engine/practice.h"
#include "engine/round.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

class ScriptedGrading : public Grading {
public:
    Grade grade(const QString&, const Question&) override
    {
        if (++count % 3 == 0)
            return {false, QStringLiteral("It failed."), {}};
        return {true, QStringLiteral("It passed."), {}};
    }

private:
    std::atomic<int> count {0};
};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Processes whose parent is this one: what a grade started and did not reap.
int childrenLeft()
{
    int left = 0;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        left += fields.size() > 1 && fields.at(1).toInt() == getpid();
    }
    return left;
}

// How often each kind of outcome came, its numbers left out ("All N checks passed.").
using Outcomes = QMap<QString, int>;

// Plays rounds: the next question, the code for this turn, submit, wait for the grade.
void play(Practice& practice, int rounds, qsizetype& longestTrail, Outcomes& outcomes)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (int i = 0; i < rounds; ++i) {
        practice.next();
        Round* round = practice.round();
        VERIFY(round); // the course always has a next question
        const Question& question = round->question();
        switch (i % 3) {
        case 0: round->setCode(question.answer); break;
        case 1: round->setCode(question.starter); break;
        case 2: round->setCode(question.answer + QStringLiteral("\n}}\n")); break;
        }
        practice.submit();
        while (round->run())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (round->grade())
            ++outcomes[QString(round->grade()->summary).replace(number, QStringLiteral("N"))];
        longestTrail = std::max(longestTrail, practice.trail().size());
    }
}

void report(const char* when, qint64 kib)
{
    std::printf("%-28s resident %7.1f MB\n", when, kib / 1024.0);
    std::fflush(stdout);
}

void report(const char* kind, const Outcomes& outcomes)
{
    for (auto it = outcomes.begin(); it != outcomes.end(); ++it)
        std::printf("%s grades: %5d  %s\n", kind, it.value(), qPrintable(it.key()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int real = argc > 1 ? std::atoi(argv[1]) : 500;
    const int scripted = argc > 2 ? std::atoi(argv[2]) : 10000;

    QTemporaryDir support;
    const QString jobs = QDir(support.path()).filePath(QStringLiteral("jobs"));
    QDir().mkpath(jobs);
    qputenv("TMPDIR", QFile::encodeName(jobs)); // the grader's job folders go here
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVOLIN_BANK"), QStringLiteral(TAVOLIN_COURSE));
    environment.insert(QStringLiteral("TAVOLIN_SUPPORT"), support.path());
    Practice practice(environment, std::make_shared<ScriptedGrading>());

    qsizetype longestTrail = 0;
    Outcomes scriptedOutcomes, realOutcomes;
    play(practice, 500, longestTrail, scriptedOutcomes);
    const qint64 warm = residentKiB();
    report("after 500 warm-up rounds", warm);
    play(practice, scripted, longestTrail, scriptedOutcomes);
    const qint64 afterScripted = residentKiB();
    report("after the scripted rounds", afterScripted);
    practice.setGrading(defaultGrading());
    play(practice, real, longestTrail, realOutcomes);
    const qint64 afterReal = residentKiB();
    report("after the real grades", afterReal);

    std::printf("rounds: %d scripted, %d real  growth after warm-up: %+.1f MB  longest trail: %lld  "
                "left behind: %lld job folders, %d processes\n",
                scripted, real, (afterReal - warm) / 1024.0, qlonglong(longestTrail),
                qlonglong(QDir(jobs).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size()),
                childrenLeft());
    report("scripted", scriptedOutcomes);
    report("real", realOutcomes);
    return 0;
}
