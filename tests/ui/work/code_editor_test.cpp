/*
 * Drives a CodeEditor through simulated key presses and checks the resulting text, caret, undo
 * history, gutter labels, pixels and highlighting. The Editor fixture registers fonts once per
 * suite. Before each test it sizes the editor to 600 by 400 and loads empty, editable text under a
 * fresh round id. Most tests call place() to load text with a caret or selection, send keys with
 * QTest, then compare toPlainText() and code(). Calling refresh() with the same round keeps undo
 * and the caret, while a new round is expected to reset both.
 */
#include "text/highlighter.h"
#include "ui/find.h"
#include "ui/paint.h"
#include "ui/work/code-editor.h"
#include "ui/work/line-numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

class Editor : public testing::Test
{
protected:
    // Runs once before any test, so the line tops of 14 and steps of 21 and the glyph rows checked
    // below are measured with the registered fonts.
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    void SetUp() override
    {
        editor.resize(600, 400);
        // Every test starts empty and editable under the fixture's round, so a later refresh with
        // that same round counts as the same round.
        editor.refresh("", round, true);
    }

    // Puts `text` in the editor with the caret (and selection) given by [ and ] markers or by a
    // single | marker.
    void place(QString text)
    {
        // Only the first | is looked for; when it is present the selection collapses to a caret at
        // its index.
        const qsizetype caret = text.indexOf('|');
        qsizetype from = text.indexOf('['), to = text.indexOf(']');
        if (caret >= 0) {
            text.remove(caret, 1);
            from = to = caret;
        } else {
            // The ] is removed before the [ so the [ index stays valid, and to drops by one
            // because removing [ shifts the rest left: "a[bc]d" has [ at 1 and ] at 4, giving
            // "abcd" with from 1 and to 3, which selects "bc".
            text.remove(to, 1);
            text.remove(from, 1);
            --to;
        }
        // The text is loaded first so the positions index into the new document; anchoring at from
        // and moving to to with KeepAnchor leaves the caret at the selection's end.
        editor.refresh(text, round, true);
        QTextCursor cursor(editor.document());
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }

    // One id per fixture instance: tests pass it to refresh() to mean the same round and a new
    // QUuid to mean another.
    QUuid round = QUuid::createUuid();
    CodeEditor editor;
};

TEST_F(Editor, ReturnKeepsIndentationAndOpensABlockAfterABracket)
{
    // The new line copies the leading spaces of the caret's own line and adds four after an
    // opening bracket, even past trailing spaces. Text after the caret moves down: "    f({| a })"
    // gives eight spaces plus " a })". A leading tab is not copied, so "\t{|" gets just four
    // spaces, and a selection is replaced first.
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"    if x {|", "    if x {\n        "},
        {"    let x = 1|", "    let x = 1\n    "},
        {"let x = 1|", "let x = 1\n"},
        {"call(|", "call(\n    "},
        {"let a = [|", "let a = [\n    "},
        {"x {   |", "x {   \n    "},
        {"    f({| a })", "    f({\n         a })"},
        {"    f({ a| })", "    f({ a\n     })"},
        {"    ab[cd]", "    ab\n    "},
        {"\t{|", "\t{\n    "},
        {"  two\n    f(|", "  two\n    f(\n        "},
        {"|", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        place(c.before);
        QTest::keyClick(&editor, Qt::Key_Return);
        EXPECT_EQ(editor.toPlainText(), QString(c.after));
        // code() must agree with the displayed text after every key.
        EXPECT_EQ(editor.code(), QString(c.after));
    }
}

TEST_F(Editor, TabInsertsFourSpacesInPlaceOfTheSelection)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {{"|x", "    x"}, {"a[bc]d", "a    d"}, {"  |", "      "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        place(c.before);
        QTest::keyClick(&editor, Qt::Key_Tab);
        EXPECT_EQ(editor.toPlainText(), QString(c.after));
        EXPECT_FALSE(editor.toPlainText().contains('\t'));
    }
}

TEST_F(Editor, EscapeCallsBackAndInsertsNothing)
{
    int escapes = 0;
    // onEscape is a plain callable member; the counter shows it runs once per Escape.
    editor.onEscape = [&] { ++escapes; };
    place("let x|");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(editor.toPlainText(), "let x");
}

TEST_F(Editor, TypedQuotesAndDashesStayAsTyped)
{
    place("|");
    // ASCII quotes, double dashes and three dots must come back exactly as typed in both the
    // display and code().
    const QString typed = "let s = \"a\" + 'b' -- ... x";
    QTest::keyClicks(&editor, typed);
    EXPECT_EQ(editor.toPlainText(), typed);
    EXPECT_EQ(editor.code(), typed);
}

TEST_F(Editor, WindowChordsOnReturnAreLeftToTheWindow)
{
    place("let x|");
    // Ctrl+Return inserts no newline; the text stays as it was.
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "let x");
}

TEST_F(Editor, EveryEditWritesTheWholeTextBackButRefreshesDoNot)
{
    // The spy is attached before place(), so the refresh inside it would be counted if refreshes
    // emitted edited.
    QSignalSpy edits(&editor, &CodeEditor::edited);
    place("let |");
    EXPECT_EQ(edits.count(), 0);
    QTest::keyClicks(&editor, "ab");
    // One signal per typed character, each carrying the whole text; the second carries "let ab".
    ASSERT_EQ(edits.count(), 2);
    EXPECT_EQ(edits.at(1).at(0).toString(), "let ab");
    // A refresh with new text still emits nothing, yet code() follows it.
    editor.refresh("var y", round, true);
    EXPECT_EQ(edits.count(), 2);
    EXPECT_EQ(editor.code(), "var y");
}

TEST_F(Editor, AnotherRoundForgetsUndoAndPutsTheCaretAtTheStart)
{
    place("let x = 1|");
    QTest::keyClicks(&editor, "23");
    ASSERT_TRUE(editor.document()->isUndoAvailable());

    // The same round and the same text: nothing moves, nothing is forgotten.
    const int caret = editor.textCursor().position();
    editor.refresh("let x = 123", round, true);
    EXPECT_TRUE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), caret);

    // Another round with the very same text still resets.
    const QUuid next = QUuid::createUuid();
    editor.refresh("let x = 123", next, true);
    EXPECT_EQ(editor.round(), next);
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    EXPECT_FALSE(editor.textCursor().hasSelection());
    // Both scroll bars go back to zero along with the caret.
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
    EXPECT_EQ(editor.horizontalScrollBar()->value(), 0);
}

TEST_F(Editor, UndoStepsBackThroughTypingButNotPastTextFromOutside)
{
    place("x|");
    QTest::keyClick(&editor, Qt::Key_Tab);
    QTest::keyClick(&editor, Qt::Key_Return);
    // Tab and Return are separate undo steps, so one Ctrl+Z removes only the newline.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "x    ");
    // More presses than there are typed steps: undo must stop at the text place() loaded through
    // refresh().
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), "x");
    EXPECT_EQ(editor.code(), "x");
}

TEST_F(Editor, ReadOnlyStillSelectsButNeverChanges)
{
    // A false third argument makes the editor read-only; typing, Tab, Return and Backspace must
    // change nothing and emit nothing.
    editor.refresh("let answer = 42", round, false);
    QSignalSpy edits(&editor, &CodeEditor::edited);
    QTest::keyClicks(&editor, "zz");
    const int keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace};
    for (int key : keys)
        QTest::keyClick(&editor, Qt::Key(key));
    EXPECT_EQ(editor.toPlainText(), "let answer = 42");
    EXPECT_EQ(edits.count(), 0);
    // Selection still works while read-only.
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor.textCursor().selectedText(), "let answer = 42");

    // Refreshing with true makes it editable again without a new round.
    editor.refresh("let answer = 42", round, true);
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClicks(&editor, "0");
    EXPECT_EQ(editor.toPlainText(), "let answer = 420");
}

TEST_F(Editor, GutterNumbersEveryLineAndTheEmptyLastOne)
{
    const struct
    {
        const char* text;
        QList<int> numbers;
    } cases[] = {{"", {1}}, {"a", {1}}, {"a\n", {1, 2}}, {"a\nb", {1, 2}}, {"\n\n", {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor.refresh(c.text, round, true);
        QList<int> numbers;
        // Only a placeholder; the first label is compared with 14 instead.
        qreal last = -100;
        for (const LineNumbers::Label& label : only<LineNumbers>(editor)->labels()) {
            numbers.append(label.number);
            // The first label sits at 14 and each next one 21 below the previous, matching the
            // block tops checked in LinesAreTwentyOnePointsAndNeverWrap.
            EXPECT_DOUBLE_EQ(label.top, numbers.size() == 1 ? 14 : last + 21);
            last = label.top;
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(Editor, GutterDrawsSmallInk4NumbersRightAlignedFourteenInside)
{
    editor.refresh("a\nb\nc\n", round, true);
    // The gutter is sized to CodeEditor::gutterWidth, which the next check expects to be 44.
    only<LineNumbers>(editor)->resize(CodeEditor::gutterWidth, 200);
    const QImage image = only<LineNumbers>(editor)->grab().toImage();
    EXPECT_EQ(image.width(), 44);
    // Column 40 on row 5 lies right of the digits and above the first line, so it shows the editor
    // background.
    EXPECT_EQ(image.pixelColor(40, 5), Theme::AppKit::editor());
    // The digits of lines 1 to 4 sit in rows 14 to 98 and end before x = 30.
    EXPECT_TRUE(paint::holds(image, QRect(0, 14, 30, 84), Theme::AppKit::ink4(), 12));
    // No digit ink from column 31 on, nor from row 106 down, where "a\nb\nc\n" has no fifth line
    // (14 + 4 × 21 = 98).
    EXPECT_FALSE(paint::holds(image, QRect(31, 0, 13, 200), Theme::AppKit::ink4(), 30));
    EXPECT_FALSE(paint::holds(image, QRect(0, 106, 44, 94), Theme::AppKit::ink4(), 30));
}

TEST_F(Editor, LinesAreTwentyOnePointsAndNeverWrap)
{
    // 400 characters are wider than the 600-wide editor, so the line must stay one layout line and
    // the horizontal scroll bar must get a range.
    const QString longLine(400, u'x');
    editor.refresh("a\n" + longLine + "\nc", round, true);
    // Showing the editor and processing events lays the document out against a real viewport.
    editor.show();
    QApplication::processEvents();
    const auto* layout = editor.document()->documentLayout();
    QTextBlock block = editor.document()->begin();
    const qreal first = layout->blockBoundingRect(block).top();
    EXPECT_EQ(first, 14);
    block = block.next();
    EXPECT_EQ(layout->blockBoundingRect(block).top(), first + 21);
    EXPECT_EQ(block.layout()->lineCount(), 1);
    EXPECT_EQ(layout->blockBoundingRect(block.next()).top(), first + 42);
    EXPECT_GT(editor.horizontalScrollBar()->maximum(), 0);
}

TEST_F(Editor, GlyphsSitInTheMiddleOfTheirLine)
{
    editor.refresh("H\nH", round, true);
    editor.show();
    QApplication::processEvents();
    const QImage image = editor.viewport()->grab().toImage();
    // Rows of the first line's cell: 14 to 35. Find the ink of the capital H in it.
    int top = -1, bottom = -1;
    // Scans each row of the first line's cell, columns 4 to 13, for any pixel that differs from
    // the background.
    for (int y = 14; y < 35; ++y)
        if (paint::strongest(image, QRect(4, y, 10, 1), Theme::AppKit::editor()) != Theme::AppKit::editor()) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    ASSERT_GE(top, 0);
    // The midpoint of the ink relative to the cell top at 14; half of 21 is 10.5, allowed 2.5
    // either way.
    const qreal middle = (top + bottom) / 2.0 - 14;
    EXPECT_NEAR(middle, 10.5, 2.5) << "capital height in the middle of 21 points";
}

TEST_F(Editor, ColoursFollowEveryEdit)
{
    place("|");
    QTest::keyClicks(&editor, "let");
    // The format ranges of the first block after typing "let".
    const QList<QTextLayout::FormatRange> formats = editor.document()->begin().layout()->formats();
    const QColor keyword = Highlighter::color(Highlighter::Kind::keyword);
    EXPECT_TRUE(std::any_of(formats.begin(), formats.end(), [&](const QTextLayout::FormatRange& r) {
        return r.start == 0 && r.length == 3 && r.format.foreground().color() == keyword;
    }));
    // After "ter" the word is "letter", so highlighting must have run again and dropped the
    // keyword colour.
    QTest::keyClicks(&editor, "ter");
    const QList<QTextLayout::FormatRange> after = editor.document()->begin().layout()->formats();
    EXPECT_FALSE(std::any_of(after.begin(), after.end(), [&](const QTextLayout::FormatRange& r) {
        return r.format.foreground().color() == keyword;
    })) << "\"letter\" is a plain name";
}

TEST_F(Editor, FindBarOpensOnCtrlFAndFindsAroundTheText)
{
    // The editor is shown so that the find field can report itself visible.
    editor.show();
    place("one two one|");
    QTest::keyClick(&editor, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(only<QLineEdit>(editor)->isVisible());
    QTest::keyClicks(only<QLineEdit>(editor), "one");
    // The caret is at the end (position 11), so the first Return wraps to the match at 0 and the
    // second finds the one at 8.
    QTest::keyClick(only<QLineEdit>(editor), Qt::Key_Return);
    EXPECT_EQ(editor.textCursor().selectionStart(), 0) << "wraps to the start";
    QTest::keyClick(only<QLineEdit>(editor), Qt::Key_Return);
    EXPECT_EQ(editor.textCursor().selectionStart(), 8);
    // Escape in the find field hides it and leaves the text unchanged.
    QTest::keyClick(only<QLineEdit>(editor), Qt::Key_Escape);
    EXPECT_FALSE(only<QLineEdit>(editor)->isVisible());
    EXPECT_EQ(editor.toPlainText(), "one two one");
}

} // namespace
