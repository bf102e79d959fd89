#pragma once

#include "bank/bank.h"
#include "grader/grade.h"
#include "round.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

class Practice;

// The rules self-check: the engine plays a learner's steps on itself and says, rule by rule,
// whether what it did is what the rule says. It drives the engine only through Practice's
// public members, and its chapters live in the files named after the rules they play
// (selfcheck-scoring.cpp, selfcheck-checks.cpp, …).
class SelfCheck {
public:
    explicit SelfCheck(Practice& practice);

    // Plays every chapter, a line per statement through the engine's printLine; answers how
    // many statements did not hold, or 1 when the bank is too small to play.
    int run();

    // The small questions file some statements play on, exactly as the site would send it.
    static QByteArray smallQuestionsFile();

private:
    // --- Its own operations (selfcheck.cpp) -------------------------------------------
    void check(const char* statement, bool holds);
    void skip(const char* statement, const char* what);
    // A fresh learner choosing by level, an empty trail, and the question the rules pick.
    void reset();
    void summary();
    bool inOrder(const QList<Question>& questions) const;
    static QStringList idsOf(const QList<Question>& questions);

    // --- What the statements read (selfcheck.cpp) --------------------------------------
    QString onScreen() const;
    void settle(const Grade& grade);
    bool eventIs(ScoreEvent event) const;
    bool phaseIs(Phase phase) const;
    int overallRight() const;
    bool everyQuestionAsked() const;
    QString levelOnScreen() const;
    QStringList liveLevels() const;
    QString firstOtherThan(const QString& id) const;
    static Grade passGrade();
    static Grade missGrade();

    // --- The chapters; run() plays them in the order of the rules ----------------------
    // selfcheck-scoring.cpp
    void scoring();
    void answersInSheet();
    // selfcheck-checks.cpp
    void checks();
    void sheetAndChecks();
    void keptUpToDate();
    // selfcheck-choosing.cpp
    void everythingOnce();
    void missReturns();
    void waysOfChoosing();
    bool underLessons() const;
    void sectionBox();
    // selfcheck-rounds.cpp
    void theTrail();
    void viewsColumn();
    // selfcheck-files.cpp
    void questionsFile();
    void descriptions();
    // selfcheck-tracks.cpp
    void tracks();
    // selfcheck-filter.cpp
    void leetcodeFilter();
    void questionFilter();
    QSet<qint64> numbers(const QString& filter) const;
    QStringList ids(const QString& filter) const;
    // selfcheck-refresh.cpp
    void refreshBringsText();
    void refreshKeepsWindow();

    Practice& p;
    Bank original; // the bank the check began on; the refresh chapters come back to it
    QString q2_;   // the scoring chapter's second question, whose level the checks uncheck
    int failures = 0;
    int skips = 0;
};
