/*
 * Paints one question's row and derives the words it shows. statusOf reduces three facts to one
 * Status, and that Status picks both the status word and its colour. lessonLineOf builds the
 * second text line, and description joins it with the status word for assistive tools. paint lays
 * the row out left to right, with the chevron, star and text, and puts the word flush right. The
 * text is cut short so it never runs under the word.
 */
#include "ui/sheet/question-row.h"

#include "ui/kit/paint.h"
#include "ui/kit/star.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/sheet/sheet-fonts.h"

#include <QPainter>

namespace {

constexpr qreal between = 1; // between the title and the lesson line

// Each Status has its own ink, so the word's colour always matches the word chosen for the same
// status.
QColor statusColor(QuestionRow::Status status)
{
    switch (status) {
    case QuestionRow::Status::onScreen: return Theme::ink();
    case QuestionRow::Status::inScore: return Theme::accent();
    case QuestionRow::Status::notYet: return Theme::ink3();
    case QuestionRow::Status::notSeen: return Theme::ink4();
    }
    Q_UNREACHABLE();
}

} // namespace

// The checks run in order and the first true one wins: onScreen true and inScore true gives
// onScreen, while onScreen false, inScore false and seen true gives notYet.
QuestionRow::Status QuestionRow::statusOf(bool onScreen, bool inScore, bool seen)
{
    if (onScreen)
        return Status::onScreen;
    if (inScore)
        return Status::inScore;
    return seen ? Status::notYet : Status::notSeen;
}

QString QuestionRow::word(Status status)
{
    switch (status) {
    case Status::onScreen: return QStringLiteral("on screen");
    case Status::inScore: return QStringLiteral("in your score");
    case Status::notYet: return QStringLiteral("not yet");
    case Status::notSeen: return QStringLiteral("not seen yet");
    }
    Q_UNREACHABLE();
}

QString QuestionRow::lessonLineOf(const QString& lessonShown, Level level)
{
    return QStringLiteral("Lesson ") + lessonShown + QStringLiteral(" · ") + levelName(level);
}

qreal QuestionRow::height(const SheetFonts& fonts)
{
    // The two text lines plus the inset above and below, rounded up: with an 18 px title line and
    // a 15 px lesson line, 16 + 18 + 1 + 15 gives 50.
    return qCeil(2 * inset + fonts.title.line() + between + fonts.line.line());
}

QString QuestionRow::description() const
{
    return lessonLine + QStringLiteral(" · ") + word(status);
}

void QuestionRow::paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts, Look look) const
{
    const bool open = look.open, hovered = look.hovered;
    // An open row keeps the same light tint as a hovered one.
    if (open || hovered)
        painter.fillRect(rect, Theme::withOpacity(Theme::ink(), 0.055));
    if (look.focused)
        paintFocusRing(painter, rect);
    const qreal middle = rect.center().y();
    qreal x = rect.left() + inset;
    paintChevron(painter, QPointF(x + chevronFrame / 2, middle), 8.5, open ? 90 : 0,
                 hovered ? Theme::ink2() : Theme::ink4());
    x += chevronFrame + gap;
    paintStar(painter, QRectF(x, middle - star / 2, star, star), inScore, inScore ? Theme::accent() : Theme::ink3());
    x += star + gap;

    const QString said = word(status);
    // The word's left edge is measured back from the right inset, so the word ends exactly at the
    // inset whatever its length.
    const qreal wordLeft = rect.right() - inset - fonts.status.width(said);
    painter.setFont(fonts.status.font);
    painter.setPen(statusColor(status));
    painter.drawText(QPointF(wordLeft, fonts.status.centred(middle)), said);

    // The title over the lesson line, the pair centred on the row; both cut short before the word.
    const qreal room = qMax<qreal>(0, wordLeft - gap - x);
    // The top of the two-line block is set so the block's middle falls on the row's middle.
    const qreal top = middle - (fonts.title.line() + between + fonts.line.line()) / 2;
    painter.setFont(fonts.title.font);
    painter.setPen(Theme::ink());
    painter.drawText(QPointF(x, top + fonts.title.ascent()),
                     fonts.title.metrics.elidedText(question.title, Qt::ElideRight, room));
    painter.setFont(fonts.line.font);
    // Only the question on screen gets full ink on its lesson line; every other status dims it.
    painter.setPen(status == Status::onScreen ? Theme::ink() : Theme::ink3());
    painter.drawText(QPointF(x, top + fonts.title.line() + between + fonts.line.ascent()),
                     fonts.line.metrics.elidedText(lessonLine, Qt::ElideRight, room));
}
