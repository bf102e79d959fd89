// The self-check's chapters on the scoring rules: a first-try pass, misses and looks.
#include "selfcheck.h"

#include "practice.h"

// --- A. Scoring ------------------------------------------------------------------------

void SelfCheck::scoring()
{
    reset();
    // q1 is the question reset puts on screen, and q2 is any other one. Both start outside the
    // score.
    const QString q1 = onScreen();
    const QString q2 = firstOtherThan(q1);
    check("it starts at zero", overallRight() == 0 && p.overall().percent() == 0);
    settle(passGrade());
    check("a first-try pass puts the question in", p.isRight(q1) && overallRight() == 1);
    check("after a pass, the code can be submitted again, to try another answer", p.canSubmit());
    // The look is opened and then closed before startOver, so it is not left open.
    p.look(true);
    check("looking after a first-try pass costs nothing", p.isRight(q1));
    p.look(false);
    p.startOver();
    check("starting over a passed round gives back its code, and Submit",
          phaseIs(Phase::idle) && p.round()->code() == p.round()->question().starter);
    // The pass earned before startOver stays counted, and the event is missedAfterPass instead of
    // lost.
    settle(missGrade());
    check("a miss after starting over a first-try pass leaves it in the score",
          p.isRight(q1) && eventIs(ScoreEvent::missedAfterPass));
    settle(passGrade());
    check("and a pass after that keeps it in", p.isRight(q1));

    // First round on q2: a miss, then a late pass.
    p.begin(q2, false);
    settle(missGrade());
    check("a miss on a question never right loses nothing",
          overallRight() == 1 && !p.isRight(q2) && eventIs(ScoreEvent::missed));
    settle(passGrade());
    check("a pass after a miss does not count in that round", !p.isRight(q2) && eventIs(ScoreEvent::late));
    // startOver does not clear a miss; the round still cannot count.
    p.startOver();
    check("starting over a round with a miss gives back Submit", phaseIs(Phase::idle));
    settle(passGrade());
    check("and the miss still counts: a pass after starting over is not counted",
          !p.isRight(q2) && eventIs(ScoreEvent::late));
    // begin opens a new round on q2, and the look spoils it.
    p.begin(q2, false);
    p.look(true);
    check("a look at a question never right loses nothing", overallRight() == 1 && eventIs(ScoreEvent::looked));
    p.look(false);
    settle(passGrade());
    check("a pass after a look does not count in that round", !p.isRight(q2) && eventIs(ScoreEvent::late));
    // The third round on q2 is clean, so it is gained and the total reaches 2.
    p.begin(q2, false);
    settle(passGrade());
    check("the next round, first try, puts it in",
          p.isRight(q2) && overallRight() == 2 && eventIs(ScoreEvent::gained));
    // q1 was right, so this miss takes it out and brings the total from 2 back to 1.
    p.begin(q1, false);
    settle(missGrade());
    check("a miss on a question that was right takes it out",
          !p.isRight(q1) && overallRight() == 1 && eventIs(ScoreEvent::lost));
    settle(passGrade());
    check("and getting it right in that round does not put it back", !p.isRight(q1));
    // A look alone takes q2 out at once, with no grade needed, and leaves 0.
    p.begin(q2, false);
    p.look(true);
    check("a look at a question that was right takes it out at once",
          !p.isRight(q2) && overallRight() == 0 && eventIs(ScoreEvent::lookedLost));
    // When this line runs, both q1 and q2 are out of the score.
    q2_ = q2;
}

// --- G. Answers in the sheet -----------------------------------------------------------

void SelfCheck::answersInSheet()
{
    reset();
    const QString x = onScreen();
    settle(passGrade());
    // x is still on screen and passed first try, so revealing it keeps it right.
    p.revealInSheet(x);
    check("showing the answer of a question on screen after a first-try pass, in the sheet, costs nothing",
          p.isRight(x));
    const QString y = firstOtherThan(x);
    p.begin(y, false);
    // x is no longer on screen, so revealing it takes it out of the score.
    p.revealInSheet(x);
    check("showing the answer of a question that was right, in the sheet, takes it out", !p.isRight(x));
    p.revealInSheet(y);
    check("showing the answer of the question on screen, in the sheet, means its round cannot count",
          p.round() && p.round()->spoiled() == Spoil::look);
}
