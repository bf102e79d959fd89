#pragma once

#include "bank/question.h"
#include "grader/grade.h"
#include "scoring.h"

#include <QObject>
#include <QUuid>
#include <optional>

enum class Phase { idle, running, passed, failed };

// Why a round can no longer put its question in the score.
enum class Spoil { miss, look };

// One attempt at one question, observed field by field: every setter notifies only when
// the value changes. Rounds live on the main thread.
class Round : public QObject {
    Q_OBJECT

public:
    explicit Round(const Question& question, QObject* parent = nullptr);

    QUuid id() const { return id_; }
    const Question& question() const { return question_; }
    const QString& code() const { return code_; }
    std::optional<Spoil> spoiled() const { return spoiled_; }
    bool clean() const { return clean_; }
    bool showsAnswer() const { return showsAnswer_; }
    Phase phase() const { return phase_; }
    Phase restingPhase() const { return restingPhase_; }
    std::optional<QUuid> run() const { return run_; }
    int tries() const { return tries_; }
    std::optional<ScoreEvent> event() const { return event_; }
    std::optional<ScoreMove> move() const { return move_; }
    std::optional<double> wide() const { return wide_; }
    const std::optional<Grade>& grade() const { return grade_; }

    void setQuestion(const Question& value);
    void setCode(const QString& value);
    void setSpoiled(std::optional<Spoil> value);
    void setClean(bool value);
    void setShowsAnswer(bool value);
    void setPhase(Phase value);
    void setRestingPhase(Phase value);
    void setRun(std::optional<QUuid> value);
    void setTries(int value);
    void setEvent(std::optional<ScoreEvent> value);
    void setMove(std::optional<ScoreMove> value);
    void setWide(std::optional<double> value);
    void setGrade(std::optional<Grade> value);

signals:
    void questionChanged();
    void codeChanged();
    void spoiledChanged();
    void cleanChanged();
    void showsAnswerChanged();
    void phaseChanged();
    void restingPhaseChanged();
    void runChanged();
    void triesChanged();
    void eventChanged();
    void moveChanged();
    void wideChanged();
    void gradeChanged();

private:
    template <typename T>
    void assign(T& field, const T& value, void (Round::*changed)());

    QUuid id_;
    Question question_;
    QString code_;
    std::optional<Spoil> spoiled_;
    bool clean_ = false;
    bool showsAnswer_ = false;
    Phase phase_ = Phase::idle;
    Phase restingPhase_ = Phase::idle;
    std::optional<QUuid> run_;
    int tries_ = 0;
    std::optional<ScoreEvent> event_;
    std::optional<ScoreMove> move_;
    std::optional<double> wide_;
    std::optional<Grade> grade_;
};
