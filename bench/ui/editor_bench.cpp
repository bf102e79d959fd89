#include "ui/kit/theme.h"
#include "ui/work/code-editor.h"
#include "ui/work/line-numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

QString swiftLines(int count)
{
    QString code;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: code += QString("func step%1(_ values: [Int]) -> Int {\n").arg(i); break;
        case 1: code += QString("    let total = values.reduce(%1, +) // running \"sum\"\n").arg(i); break;
        case 2: code += "    return total * 2 + values.count\n"; break;
        default: code += "}\n"; break;
        }
    }
    return code;
}

void press(QWidget& widget, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &down);
    QCoreApplication::sendEvent(&widget, &up);
}

// One typed character in the middle of a 2,000-line text: the edit, the whole-text colouring,
// the text written back, and the editor and its gutter painted again.
void BM_KeystrokeOn2000Lines(benchmark::State& state)
{
    CodeEditor editor;
    editor.resize(900, 800);
    editor.refresh(swiftLines(2000), QUuid::createUuid(), true);
    editor.show();
    QTextCursor middle(editor.document()->findBlockByNumber(1001));
    middle.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(middle);
    editor.ensureCursorVisible();
    QApplication::processEvents();

    auto* gutter = editor.findChild<LineNumbers*>();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            press(editor, Qt::Key_Backspace, QString());
        else
            press(editor, Qt::Key_X, "x");
        typed = !typed;
        editor.viewport()->repaint();
        gutter->repaint();
    }
    state.counters["lines"] = editor.document()->blockCount();
}
BENCHMARK(BM_KeystrokeOn2000Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
