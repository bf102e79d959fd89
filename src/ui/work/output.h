#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

class Caption;
enum class Phase;
class Console;
class Hollow;
class Round;

// The output of the round's last run: a caption with the run's sentence, and the checks'
// lines (or a placeholder before any run).
class Output : public QWidget
{
    Q_OBJECT
public:
    explicit Output(QWidget* parent = nullptr);

    // What the body shows: a placeholder text, or console lines.
    struct Body
    {
        std::optional<QString> hollow;
        QStringList lines;
        bool operator==(const Body&) const = default;
    };
    // The caption's note: the grade's sentence without its closing full stop, once a run ended.
    static std::optional<QString> note(const Round& round);
    static Body body(const Round& round);

    void setRound(const Round* round);

private:
    void redraw();

    QPointer<const Round> round_;
    Caption* caption_;
    Hollow* hollow_;
    Console* console_;
};

// Whether the round's run has ended, passed or failed.
bool ended(Phase phase);
