// The proof that every question works: each answer passes its checks and each starter
// does not, compiled and run exactly as a learner's submission is.

#include "verify.h"

#include "bank/bank.h"
#include "grader/grade.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

struct Outcome {
    Grade answer;
    Grade starter;
    bool holds() const { return answer.passed && !starter.passed; }
};

Outcome grade(const Question& question, const Grader& grader)
{
    return Outcome{gradeChecks(question.answer, question, grader), gradeChecks(question.starter, question, grader)};
}

void report(const Question& question, const Outcome& outcome, QTextStream& out)
{
    out << (outcome.holds() ? "ok   " : "FAIL ") << question.id << ": answer: " << outcome.answer.summary
        << " starter: " << outcome.starter.summary << '\n';
    if (!outcome.answer.passed)
        for (const QString& line : printedLines(outcome.answer.details))
            out << "       answer  | " << line << '\n';
    if (outcome.starter.passed)
        out << "       starter | passes, but a starter must leave work to do\n";
    out.flush();
}

} // namespace

bool verifyCourse(const QString& path, QTextStream& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << path << ": cannot be read: " << file.errorString() << '\n';
        return false;
    }
    QString reason;
    const std::optional<Bank> bank = Bank::decode(file.readAll(), &reason);
    if (!bank) {
        out << path << ": not a questions file: " << reason << '\n';
        return false;
    }

    // Every compile takes a core; more workers than cores only makes each slower.
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    const Grader grader;
    const QList<Question> questions = bank->questions;
    QElapsedTimer clock;
    clock.start();
    QFuture<Outcome> outcomes = QtConcurrent::mapped(&pool, questions, [&grader](const Question& question) {
        return grade(question, grader);
    });

    qsizetype holding = 0;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Outcome outcome = outcomes.resultAt(int(i));
        report(questions.at(i), outcome, out);
        holding += outcome.holds() ? 1 : 0;
    }
    const qsizetype failing = questions.size() - holding;
    out << questions.size() << " questions: " << holding << " hold, " << failing
        << " do not (each answer must pass and each starter fail), in "
        << QString::number(double(clock.elapsed()) / 1000.0, 'f', 1) << " s on " << pool.maxThreadCount()
        << " workers.\n";
    return failing == 0 && !questions.isEmpty();
}
