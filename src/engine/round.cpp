#include "round.h"

Round::Round(const Question& question, QObject* parent)
    : QObject(parent), id_(QUuid::createUuid()), question_(question), code_(question.starter)
{
}

template <typename T>
void Round::assign(T& field, const T& value, void (Round::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void Round::setQuestion(const Question& value) { assign(question_, value, &Round::questionChanged); }
void Round::setCode(const QString& value) { assign(code_, value, &Round::codeChanged); }
void Round::setSpoiled(std::optional<Spoil> value) { assign(spoiled_, value, &Round::spoiledChanged); }
void Round::setClean(bool value) { assign(clean_, value, &Round::cleanChanged); }
void Round::setShowsAnswer(bool value) { assign(showsAnswer_, value, &Round::showsAnswerChanged); }
void Round::setPhase(Phase value) { assign(phase_, value, &Round::phaseChanged); }
void Round::setRestingPhase(Phase value) { assign(restingPhase_, value, &Round::restingPhaseChanged); }
void Round::setRun(std::optional<QUuid> value) { assign(run_, value, &Round::runChanged); }
void Round::setTries(int value) { assign(tries_, value, &Round::triesChanged); }
void Round::setEvent(std::optional<ScoreEvent> value) { assign(event_, value, &Round::eventChanged); }
void Round::setMove(std::optional<ScoreMove> value) { assign(move_, value, &Round::moveChanged); }
void Round::setWide(std::optional<double> value) { assign(wide_, value, &Round::wideChanged); }
void Round::setGrade(std::optional<Grade> value) { assign(grade_, value, &Round::gradeChanged); }
