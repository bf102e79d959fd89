/*
 * Shows output as one rich-text QLabel per line, stacked above a stretch in a framed well.
 * setLines throws the old labels away and builds new ones from the coloured runs that line()
 * gives. html() wraps those runs in a div that keeps spaces and lets long lines wrap.
 */
#include "ui/kit/console.h"

#include "ui/kit/paint.h"
#include "ui/kit/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString html(const QList<TextRun>& runs)
{
    // pre-wrap keeps the output's runs of spaces, and the line-distance height adds 3 pixels
    // between wrapped lines.
    return "<div style=\"white-space:pre-wrap; -qt-line-height-type:line-distance; line-height:3px\">"
        + spansHtml(runs) + "</div>";
}

} // namespace

Console::Console(const QStringList& lines, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    column->addStretch(); // extra height goes below the last line
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setLines(lines);
}

QList<TextRun> Console::line(const QString& text)
{
    // Only the first character is the mark, so "✓ ok" splits into "✓" and " ok".
    if (text.startsWith(QStringLiteral("✓")))
        return {{text.left(1), Theme::accent()}, {text.mid(1), Theme::ink2()}};
    if (text.startsWith(QStringLiteral("✗")))
        return {{text.left(1), Theme::ink(), QFont::Bold}, {text.mid(1), Theme::ink()}};
    return {{text, Theme::ink()}};
}

void Console::setLines(const QStringList& lines)
{
    lines_ = lines;
    qDeleteAll(rows_);
    rows_.clear();
    for (const QString& text : lines) {
        auto* row = new QLabel(html(line(text)), this);
        row->setTextFormat(Qt::RichText);
        row->setFont(Theme::mono(12, QFont::Medium));
        row->setWordWrap(true);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Inserting at the count of rows so far keeps the lines in order above the stretch, which
        // stays last.
        static_cast<QVBoxLayout*>(layout())->insertWidget(int(rows_.size()), row);
        row->show(); // counts in the layout at once, not from the next turn of the event loop
        rows_.append(row);
    }
}

void Console::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::well());
    frameInside(painter, *this, QPen(Theme::ruleSoft(), 1));
}
