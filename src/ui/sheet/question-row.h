#pragma once

#include "bank/question.h"

#include <QRectF>
#include <QString>

class QPainter;
struct SheetFonts;

// One question of the sheet, as its list paints it: the chevron (turned while the row is open),
// the star, the title over the lesson line, and the status word at the far end; a ring while
// it has the keyboard.
struct QuestionRow
{
    // The learner's standing on the question, in the order the status word asks about it.
    enum class Status { onScreen, inScore, notYet, notSeen };

    static constexpr qreal inset = 8; // on every side
    static constexpr qreal gap = 12;  // between the row's items
    static constexpr qreal chevronFrame = 10;
    static constexpr qreal star = 11;
    // Where the text begins; an open row's details line up under it.
    static constexpr qreal textStart = inset + chevronFrame + gap + star + gap;

    // How the list shows the row: open, under the pointer, the keyboard's current row.
    struct Look
    {
        bool open = false;
        bool hovered = false;
        bool focused = false;
    };

    Question question;
    QString lessonLine; // "Lesson 2.1 · Easy"
    Status status = Status::notSeen;
    bool inScore = false;

    // The first that holds: on screen, in the score, seen at least once, never seen.
    static Status statusOf(bool onScreen, bool inScore, bool seen);
    static QString word(Status status);
    static QString lessonLineOf(const QString& lessonShown, Level level);

    static qreal height(const SheetFonts& fonts);
    void paint(QPainter& painter, const QRectF& rect, const SheetFonts& fonts, Look look) const;
    // What assistive tools say of the row beside its title: "Lesson 2.1 · Easy · not yet".
    QString description() const;

    friend bool operator==(const QuestionRow&, const QuestionRow&) = default;
};
