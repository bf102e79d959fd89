#include "text/highlighter.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// A 2,000-line Swift file: one practice-sized solution, twenty lines, a hundred times over.
QString swiftFile()
{
    const QString solution = QStringLiteral(
        "@MainActor final class Solution {\n"
        "    /* the largest so far */\n"
        "    func largest(_ numbers: [Int]) -> Int? {\n"
        "        guard var best = numbers.first else { return nil }\n"
        "        for number in numbers.dropFirst() where number > best {\n"
        "            best = number // keep it\n"
        "        }\n"
        "        return best\n"
        "    }\n"
        "\n"
        "    func describe(_ n: Int) -> String {\n"
        "        let parts = (0..<n).map { \"\\($0 * 2 + 1)\" }\n"
        "        #if DEBUG\n"
        "        print(\"parts: \\(parts.count), raw: \\(#\"a\\b\"#)\")\n"
        "        #endif\n"
        "        return \"\"\"\n"
        "        \\(n) is \\(n.isMultiple(of: 2) ? \"even\" : \"odd\"), 0x1F is \\(0x1F)\n"
        "        \"\"\"\n"
        "    }\n"
        "}\n");
    return solution.repeated(100);
}

void scan(benchmark::State& state)
{
    const QString code = swiftFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Highlighter::scan(code));
    state.SetLabel("2,000 lines");
}
BENCHMARK(scan)->Unit(benchmark::kMillisecond);

// Every keystroke repaints the whole text; most blocks keep their styling.
void paintUnchanged(benchmark::State& state)
{
    QTextDocument document;
    document.setPlainText(swiftFile());
    const QFont font = Highlighter::codeFont(13);
    QTextBlockFormat paragraph; // the editor's fixed lines
    paragraph.setLineHeight(21, QTextBlockFormat::FixedHeight);
    Highlighter::paint(&document, font, paragraph, 3);
    for (auto _ : state)
        Highlighter::paint(&document, font, paragraph, 3);
    state.SetLabel("2,000 lines, scan included");
}
BENCHMARK(paintUnchanged)->Unit(benchmark::kMillisecond);

// The worst case: every block restyled (the font alternates), so every block is laid out anew.
void paintEverything(benchmark::State& state)
{
    QTextDocument document;
    document.setPlainText(swiftFile());
    const QFont fonts[] = {Highlighter::codeFont(13), Highlighter::codeFont(14)};
    int turn = 0;
    for (auto _ : state)
        Highlighter::paint(&document, fonts[turn++ % 2]);
    state.SetLabel("2,000 lines, scan and layout included");
}
BENCHMARK(paintEverything)->Unit(benchmark::kMillisecond);

void attributed(benchmark::State& state)
{
    const QString code = swiftFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Highlighter::attributed(code, 12));
    state.SetLabel("2,000 lines");
}
BENCHMARK(attributed)->Unit(benchmark::kMillisecond);

} // namespace
