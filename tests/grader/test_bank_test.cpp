// The test bank's Swift is real: graded as the app grades, each answer passes its checks and
// each starter compiles and fails at least one of them.

#include "grader_support.h"

#include "bank/bank.h"
#include "grader/grade.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool failsACheck(const Grade& grade)
{
    for (const QString& line : grade.details) {
        if (line.startsWith(QStringLiteral("✗ ")))
            return true;
    }
    return false;
}

TEST(TestBankSwift, AnswersPassAndStartersFail)
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES "/bank.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<Bank> bank = Bank::decode(file.readAll(), &error);
    ASSERT_TRUE(bank) << error.toStdString();

    for (const Question& question : bank->questions) {
        const Grade answer = gradeChecks(question.answer, question);
        EXPECT_TRUE(answer.passed) << question.id.toStdString() << " answer: " << answer.summary.toStdString();
        const Grade starter = gradeChecks(question.starter, question);
        EXPECT_NE(starter.summary, QStringLiteral("It does not compile.")) << question.id.toStdString() << " starter";
        EXPECT_TRUE(failsACheck(starter)) << question.id.toStdString() << " starter: " << starter.summary.toStdString();
    }
}

} // namespace
