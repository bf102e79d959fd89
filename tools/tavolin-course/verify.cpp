// The proof that every question works: each answer passes its checks, each starter does not,
// and neither does any solution a learner could plausibly get wrong, all compiled and run
// exactly as a learner's submission is. Grading the same code again must tell the same: a
// check that leaves a set's or a dictionary's order to chance can pass one run and fail the next.

#include "verify.h"

#include "assemble.h"

#include "bank/bank.h"
#include "grader/grade.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

struct Course {
    QList<Question> questions;
    QHash<QString, QList<KnownWrong>> knownWrong;
};

// The course at the path, or nothing after saying why not.
std::optional<Course> load(const QString& path, QTextStream& out)
{
    QString reason;
    std::optional<Bank> bank;
    QHash<QString, QList<KnownWrong>> knownWrong;
    if (QFileInfo(path).isDir()) {
        std::optional<AssembledCourse> made = assembleCourse(path, &reason);
        if (!made) {
            out << reason << '\n';
            return std::nullopt;
        }
        bank = Bank::decode(made->file, &reason);
        knownWrong = std::move(made->knownWrong);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << ": cannot be read: " << file.errorString() << '\n';
            return std::nullopt;
        }
        bank = Bank::decode(file.readAll(), &reason);
    }
    if (!bank) {
        out << path << ": not a questions file: " << reason << '\n';
        return std::nullopt;
    }
    return Course{bank->questions, knownWrong};
}

// The questions named, in the course's order, or nothing after naming one the course lacks.
std::optional<QList<Question>> picked(const QList<Question>& questions, const QStringList& only,
                                      const QString& path, QTextStream& out)
{
    if (only.isEmpty())
        return questions;
    QList<Question> kept;
    for (const Question& question : questions)
        if (only.contains(question.id))
            kept.append(question);
    for (const QString& id : only) {
        if (std::none_of(kept.cbegin(), kept.cend(), [&id](const Question& question) { return question.id == id; })) {
            out << path << ": no question \"" << id << "\"\n";
            return std::nullopt;
        }
    }
    return kept;
}

// One grading: a piece of code against a question's checks.
struct Job {
    const Question* question;
    QString code;
};

// Its grade, and how long the grading took.
struct Graded {
    Grade grade;
    qint64 milliseconds = 0;
};

Graded grade(const Job& job, const Grader& grader)
{
    QElapsedTimer clock;
    clock.start();
    Grade grade = gradeChecks(job.code, *job.question, grader);
    return Graded{std::move(grade), clock.elapsed()};
}

qsizetype passing(const QList<Graded>& runs)
{
    return std::count_if(runs.cbegin(), runs.cend(), [](const Graded& run) { return run.grade.passed; });
}

const Graded* firstWhere(const QList<Graded>& runs, bool passed)
{
    const auto found = std::find_if(runs.cbegin(), runs.cend(), [passed](const Graded& run) { return run.grade.passed == passed; });
    return found == runs.cend() ? nullptr : &*found;
}

// "in 1 of 3 runs, so its verdict differs between runs" when only some runs did it.
QString inSomeRuns(qsizetype some, qsizetype all)
{
    return some == all ? QString()
                       : QStringLiteral(" in %1 of %2 runs, so its verdict differs between runs").arg(some).arg(all);
}

// A question's gradings: its answer's runs, its starter's one, and each known-wrong
// solution's runs.
struct Outcome {
    QList<Graded> answer;
    Graded starter;
    QList<std::pair<KnownWrong, QList<Graded>>> wrong;

    qsizetype wrongFailing() const
    {
        return std::count_if(wrong.cbegin(), wrong.cend(), [](const auto& solution) { return passing(solution.second) == 0; });
    }

    bool holds() const
    {
        return passing(answer) == answer.size() && !starter.grade.passed && wrongFailing() == wrong.size();
    }
};

void report(const Question& question, const Outcome& outcome, QTextStream& out)
{
    out << (outcome.holds() ? "ok   " : "FAIL ") << question.id << ": answer: " << outcome.answer.at(0).grade.summary
        << " starter: " << outcome.starter.grade.summary;
    if (!outcome.wrong.isEmpty())
        out << " wrong: " << outcome.wrongFailing() << " of " << outcome.wrong.size() << " fail.";
    out << '\n';
    if (const Graded* failed = firstWhere(outcome.answer, false)) {
        const qsizetype failing = outcome.answer.size() - passing(outcome.answer);
        if (failing < outcome.answer.size())
            out << "       answer  | fails" << inSomeRuns(failing, outcome.answer.size()) << ":\n";
        for (const QString& line : printedLines(failed->grade.details))
            out << "       answer  | " << line << '\n';
    }
    if (outcome.starter.grade.passed)
        out << "       starter | passes, but a starter must leave work to do\n";
    for (const auto& [solution, graded] : outcome.wrong) {
        if (const Graded* passed = firstWhere(graded, true))
            out << "       wrong   | " << solution.file << " passes" << inSomeRuns(passing(graded), graded.size()) << ": "
                << passed->grade.summary << '\n';
    }
    out.flush();
}

} // namespace

bool verifyCourse(const QString& path, const QStringList& only, int runs, QTextStream& out)
{
    const std::optional<Course> course = load(path, out);
    if (!course)
        return false;
    const std::optional<QList<Question>> questions = picked(course->questions, only, path, out);
    if (!questions)
        return false;

    // Every grading of the course in one list, so the cores stay busy to the end; each
    // question's gradings are consecutive: its answer's runs, its starter, each known-wrong
    // solution's runs.
    QList<Job> jobs;
    qsizetype knownWrong = 0;
    for (const Question& question : *questions) {
        for (int run = 0; run < runs; ++run)
            jobs.append(Job{&question, question.answer});
        jobs.append(Job{&question, question.starter});
        for (const KnownWrong& solution : course->knownWrong.value(question.id)) {
            for (int run = 0; run < runs; ++run)
                jobs.append(Job{&question, solution.code});
            ++knownWrong;
        }
    }

    // Every compile takes a core; more workers than cores only makes each slower.
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    const Grader grader;
    QElapsedTimer clock;
    clock.start();
    QFuture<Graded> graded = QtConcurrent::mapped(&pool, jobs, [&grader](const Job& job) { return grade(job, grader); });

    qsizetype next = 0;
    const auto take = [&graded, &next](int count) {
        QList<Graded> taken;
        for (int i = 0; i < count; ++i)
            taken.append(graded.resultAt(int(next++)));
        return taken;
    };
    qsizetype holding = 0;
    qint64 slowest = 0;
    QString slowestId;
    for (const Question& question : *questions) {
        Outcome outcome{take(runs), take(1).at(0), {}};
        for (const KnownWrong& solution : course->knownWrong.value(question.id))
            outcome.wrong.append({solution, take(runs)});
        report(question, outcome, out);
        holding += outcome.holds() ? 1 : 0;
        for (const Graded& run : std::as_const(outcome.answer)) {
            if (run.milliseconds > slowest) {
                slowest = run.milliseconds;
                slowestId = question.id;
            }
        }
    }

    const qsizetype failing = questions->size() - holding;
    out << questions->size() << (questions->size() == 1 ? " question: " : " questions: ") << holding << " hold, "
        << failing
        << " do not (each answer must pass and each starter fail, and each known-wrong solution must fail,"
           " the same in each of "
        << runs << " runs).\n"
        << "Known-wrong solutions: " << knownWrong << "; gradings: " << jobs.size() << " in "
        << QString::number(double(clock.elapsed()) / 1000.0, 'f', 1) << " s on " << pool.maxThreadCount()
        << " workers; slowest answer: " << QString::number(double(slowest) / 1000.0, 'f', 1) << " s ("
        << slowestId << ").\n";
    return failing == 0 && !questions->isEmpty();
}
