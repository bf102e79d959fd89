// Taking a new bank into use happens on the main thread while the window is drawn: for a
// bank of 5,000 questions and a full trail of 60 rounds it must stay well under a frame
// (16 ms), and so must the sentence that compares the two banks.
#include "engine/practice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int questionCount = 5000;

// A bank whose texts carry the edition, so that two editions differ in every prompt.
QByteArray edition(int number, int removedFrom = questionCount)
{
    QJsonArray questions;
    for (int q = 0; q < questionCount; ++q) {
        if (q >= removedFrom)
            break;
        questions.append(QJsonObject{
            {"id", QStringLiteral("question-%1").arg(q)},
            {"info", QJsonObject{{"lesson", q / 50 + 1}, {"lessonTitle", "Lesson"},
                                 {"title", QStringLiteral("Question %1").arg(q)},
                                 {"prompt", QStringLiteral("Edition %1 of question %2.").arg(number).arg(q)},
                                 {"topic", q % 2 ? "scan-easy" : "scan-medium"},
                                 {"difficulty", q % 2 ? "easy" : "medium"}}},
            {"starter", QStringLiteral("// edition %1\n").arg(number)},
            {"answer", "print(1)\n"},
        });
    }
    const QJsonArray topics{QJsonObject{{"id", "scan-easy"}, {"name", "Easy"}},
                            QJsonObject{{"id", "scan-medium"}, {"name", "Medium"}}};
    return QJsonDocument(QJsonObject{
        {"groups", QJsonArray{QJsonObject{{"id", "scan"}, {"name", "Scanning"}, {"topics", topics}}}},
        {"questions", questions},
    }).toJson(QJsonDocument::Compact);
}

// An engine on the first edition with 60 rounds on its trail, half of them typed in.
struct Engine {
    QTemporaryDir dir;
    std::unique_ptr<Practice> practice;

    Engine()
    {
        QFile file(dir.filePath("bank.json"));
        file.open(QIODevice::WriteOnly);
        file.write(edition(1));
        file.close();
        QProcessEnvironment environment;
        environment.insert("TAVOLIN_SUPPORT", dir.path());
        environment.insert("TAVOLIN_SERVER", "http://127.0.0.1:9/");
        environment.insert("TAVOLIN_BANK", dir.filePath("bank.json"));
        practice = std::make_unique<Practice>(environment);
        for (int q = 0; q < 60; ++q) {
            practice->open(QStringLiteral("question-%1").arg(q * 80));
            if (q % 2)
                practice->round()->setCode("typed");
        }
    }
};

void useANewEdition(benchmark::State& state)
{
    Engine engine;
    const Bank editions[2] = {*Bank::decode(edition(2)), *Bank::decode(edition(3))};
    int turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.practice->use(editions[turn++ % 2]));
}
BENCHMARK(useANewEdition)->Unit(benchmark::kMillisecond);

void outcomeOfTwoEditions(benchmark::State& state)
{
    const Bank old = *Bank::decode(edition(1));
    const Bank fresh = *Bank::decode(edition(2, questionCount - 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(Practice::outcome(old, fresh, std::nullopt));
}
BENCHMARK(outcomeOfTwoEditions)->Unit(benchmark::kMillisecond);

} // namespace
