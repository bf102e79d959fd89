#include "ui/work/code-editor.h"

#include "text/highlighter.h"
#include "ui/kit/code-lines.h"
#include "ui/kit/theme.h"
#include "ui/work/line-numbers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

namespace {

QString trimmedOfBlanks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t'))
        ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t'))
        --to;
    return text.sliced(from, to - from).toString();
}

int leadingSpaces(QStringView line)
{
    int count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

} // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QTextEdit(parent), gutter_(new LineNumbers(this)), findBar_(new QWidget(this)),
      findField_(new QLineEdit(findBar_)), blink_(new QTimer(this))
{
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    setTabChangesFocus(false);
    setFont(CodeLines::font());
    setViewportMargins(gutterWidth, 0, 0, 0);
    // Lines never wrap, so the text stays where it is when the editor narrows or widens: a new
    // width paints only the strip it uncovers, and that strip lies past the ends of the lines.
    viewport()->setAttribute(Qt::WA_StaticContents);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Theme::AppKit::editor());
    colours.setColor(QPalette::Window, Theme::AppKit::editor());
    colours.setColor(QPalette::Text, Highlighter::plain());
    colours.setColor(QPalette::Highlight, Theme::AppKit::selection());
    colours.setBrush(QPalette::HighlightedText, Qt::NoBrush);
    setPalette(colours);

    QTextDocument* storage = document();
    storage->setDocumentMargin(0);
    QTextFrameFormat inset = storage->rootFrame()->frameFormat();
    inset.setLeftMargin(4);
    inset.setRightMargin(4);
    inset.setTopMargin(14);
    inset.setBottomMargin(14);
    storage->rootFrame()->setFrameFormat(inset);
    // Lines typed or pasted later inherit the fixed height from this first block.
    QTextCursor(storage).setBlockFormat(CodeLines::fixed());
    storage->clearUndoRedoStacks();
    CodeLines::paint(document());

    auto* row = new QHBoxLayout(findBar_);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(findField_);
    findField_->setPlaceholderText(tr("Find"));
    findField_->setFixedWidth(220);
    findField_->installEventFilter(this);
    findBar_->setAutoFillBackground(true);
    QPalette bar = findBar_->palette();
    bar.setColor(QPalette::Window, Theme::card());
    bar.setColor(QPalette::Base, Theme::well());
    bar.setColor(QPalette::Text, Theme::ink());
    bar.setColor(QPalette::PlaceholderText, Theme::ink3());
    findBar_->setPalette(bar);
    findBar_->hide();

    connect(this, &QTextEdit::textChanged, this, &CodeEditor::textDidChange);

    // Qt inverts the pixels under its own caret; ours is drawn in the accent colour instead.
    setCursorWidth(0);
    blink_->setInterval(qMax(100, QApplication::cursorFlashTime() / 2));
    connect(blink_, &QTimer::timeout, this, [this] {
        caretShown_ = !caretShown_;
        viewport()->update();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, &CodeEditor::restartBlink);
}

void CodeEditor::restartBlink()
{
    caretShown_ = true;
    if (hasFocus() && !isReadOnly())
        blink_->start();
    else
        blink_->stop();
    viewport()->update();
}

bool CodeEditor::caretVisible() const
{
    return caretShown_ && hasFocus() && !isReadOnly() && !textCursor().hasSelection();
}

void CodeEditor::paintEvent(QPaintEvent* event)
{
    // Past the end of every line there is only the ground, which the viewport has filled; Qt
    // would still shape and draw every line there, clipped away.
    if (!showsOnlyGround(event->rect()))
        QTextEdit::paintEvent(event);
    if (!caretVisible())
        return;
    const QRect at = cursorRect();
    QPainter(viewport()).fillRect(QRect(at.left(), at.top(), 2, at.height()), Theme::AppKit::accent());
}

// Whether `area` of the viewport lies to the right of every line drawn across it, with room
// for a glyph that reaches past its advance. A selection is drawn past a line's end too.
bool CodeEditor::showsOnlyGround(const QRect& area) const
{
    if (textCursor().hasSelection() || !extraSelections().isEmpty() || document()->isEmpty())
        return false;
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const qreal overhang = fontMetrics().maxWidth();
    for (QTextBlock block = cursorForPosition(QPoint(0, area.top())).block(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(layout->position() - scrolled);
            if (line.top() > area.bottom())
                return true;
            if (line.bottom() >= area.top() && line.right() + overhang >= area.left())
                return false;
        }
    }
    return true;
}

void CodeEditor::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    restartBlink();
}

void CodeEditor::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    restartBlink();
}

void CodeEditor::refresh(const QString& text, QUuid round, bool editable)
{
    if (known_ != text) // the document's text, without copying it out again
        replaceText(text);
    if (round_ != round) {
        round_ = round;
        document()->clearUndoRedoStacks();
        QTextCursor start(document());
        start.movePosition(QTextCursor::Start);
        setTextCursor(start);
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                setFocus(Qt::OtherFocusReason);
        });
    }
    setReadOnly(!editable);
    if (!editable)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    restartBlink();
}

void CodeEditor::replaceText(const QString& text)
{
    replacing_ = true;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(text);
    replacing_ = false;
    // Steps typed before the text came from outside no longer fit it.
    document()->clearUndoRedoStacks();
    known_ = text;
    CodeLines::paint(document());
    gutter_->update();
}

void CodeEditor::textDidChange()
{
    if (replacing_)
        return;
    const QString text = document()->toPlainText();
    if (text == known_)
        return; // a change of styling only
    known_ = text;
    CodeLines::paint(document());
    emit edited(text);
    gutter_->update();
}

void CodeEditor::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->matches(QKeySequence::Find)) {
        showFind();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (findBar_->isVisible())
            closeFind();
        else if (onEscape)
            onEscape();
        return;
    case Qt::Key_Tab:
        if (chord)
            break;
        if (!isReadOnly())
            textCursor().insertText("    ");
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (chord) {
            event->ignore(); // Ctrl+Return and the like belong to the window's commands
            return;
        }
        if (!isReadOnly())
            newLine();
        return;
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

void CodeEditor::newLine()
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const QTextBlock line = document()->findBlock(start);
    const QString text = line.text();
    const QString before = trimmedOfBlanks(QStringView(text).first(start - line.position()));
    int indent = leadingSpaces(text);
    if (!before.isEmpty() && QStringView(u"{([").contains(before.back()))
        indent += 4;
    cursor.insertText("\n" + QString(indent, u' '));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CodeEditor::showFind()
{
    const QString selected = textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findField_->setText(selected);
    findBar_->show();
    findBar_->raise();
    placeOverlays();
    findField_->setFocus(Qt::ShortcutFocusReason);
    findField_->selectAll();
}

void CodeEditor::findNext(bool backwards)
{
    const QString wanted = findField_->text();
    if (wanted.isEmpty())
        return;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (QTextEdit::find(wanted, flags))
        return;
    // Wrap around once from the other end.
    QTextCursor from(document());
    from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor found = document()->find(wanted, from, flags);
    if (!found.isNull())
        setTextCursor(found);
}

void CodeEditor::closeFind()
{
    findBar_->hide();
    setFocus(Qt::OtherFocusReason);
}

// While the find bar is shown, Escape is its own way to close: it is claimed before the
// window's Escape shortcut can take it, from the bar's field and from the text alike.
bool CodeEditor::claimsEscape(QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride || !findBar_->isVisible()
        || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    event->accept();
    return true;
}

bool CodeEditor::event(QEvent* event)
{
    return claimsEscape(event) || QTextEdit::event(event);
}

bool CodeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == findField_ && claimsEscape(event))
        return true;
    if (watched == findField_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            closeFind();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers() & Qt::ShiftModifier);
            return true; // never reaches the text below
        }
    }
    return QTextEdit::eventFilter(watched, event);
}

void CodeEditor::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    placeOverlays();
}

void CodeEditor::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    if (dy != 0)
        gutter_->update();
}

void CodeEditor::placeOverlays()
{
    const QRect area = viewport()->geometry();
    gutter_->setGeometry(area.left() - gutterWidth, area.top(), gutterWidth, area.height());
    const QSize bar = findBar_->sizeHint();
    findBar_->setGeometry(area.right() - bar.width() - 12, area.top() + 8, bar.width(), bar.height());
}
