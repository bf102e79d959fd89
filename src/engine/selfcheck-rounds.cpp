// The self-check's chapters on the trail of rounds and the width of the views column.
#include "selfcheck.h"

#include "practice.h"

namespace {

// This failed grade carries one passing and one failing check line. viewsColumn settles it to show
// that a submitted code question widens the right side.
Grade outputGrade()
{
    return Grade{false, QStringLiteral("1 of 2 checks failed."),
                 {QStringLiteral("✓ the largest is in the middle"),
                  QStringLiteral("✗ every number is below zero: got 0, wanted -2")}};
}

} // namespace

// --- E. The trail ----------------------------------------------------------------------

void SelfCheck::theTrail()
{
    reset();
    const QString a = onScreen();
    if (p.round())
        p.round()->setCode(QStringLiteral("my code"));
    p.next();
    const QString b = onScreen();
    // b is missed before the trail moves on, so the later Back can show that the miss and the
    // failed phase were kept.
    settle(missGrade());
    p.next();
    const QString c = onScreen();
    p.back();
    check("Back shows the question before, as it was left",
          onScreen() == b && phaseIs(Phase::failed) && p.round()->spoiled() == Spoil::miss);
    // Passing b now stays uncounted, because the miss belongs to this same round.
    settle(passGrade());
    check("and a round that was missed still does not count after coming back to it", !p.isRight(b));
    p.back();
    check("Back again shows the one before that, with its code",
          onScreen() == a && p.round()->code() == QLatin1String("my code"));
    settle(passGrade());
    check("a question skipped and come back to can still be got right first try", p.isRight(a));
    p.back();
    // A Back at the start of the trail leaves a on screen.
    check("there is nothing before the first question", onScreen() == a && !p.canGoBack());
    // These two Nexts replay b and c from the trail instead of picking new questions.
    p.next();
    p.next();
    check("going on walks forward through the same questions", onScreen() == c);
    // This Next goes past the end of the trail, so a question different from a, b and c is
    // expected.
    p.next();
    const QString now = onScreen();
    check("and then picks a new one", !now.isEmpty() && now != a && now != b && now != c);
}

// --- H. The width of the views column --------------------------------------------------

void SelfCheck::viewsColumn()
{
    reset();
    p.begin(p.bank().questions.first().id, false);
    check("a code question starts with the right side narrow", p.round() && !p.round()->wide());
    settle(outputGrade());
    // wide() is optional, with no width while narrow. After submitting, a width above 300 is
    // expected.
    check("submitting a code question widens the right side", p.round() && p.round()->wide() && *p.round()->wide() > 300);
    p.next();
    check("the next question is narrow again", p.round() && !p.round()->wide());
    p.back();
    // Each round keeps its width, so returning through the trail restores the wide side.
    check("going back to the submitted code question, it is wide again", p.round() && p.round()->wide());
}
