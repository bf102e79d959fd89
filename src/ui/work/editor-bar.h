#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class MainButtonStyle;
class QLabel;
class QuietButtonStyle;
class Round;

// The row under the editor: the answer button with its price, and Back, Submit and Next.
// Its parts are named "answer", "price", "back", "submitAgain", "nextMain", "nextOrSkip" and
// "submit".
class EditorBar : public QWidget
{
    Q_OBJECT
public:
    // What the bar shows besides the round, as the engine has it.
    struct State
    {
        bool inScore = false; // the round's question is in the score
        bool canGoBack = false;
        bool canSubmit = false;
        bool onTrack = false;
        bool operator==(const State&) const = default;
    };

    explicit EditorBar(QWidget* parent = nullptr);

    void setRound(const Round* round);
    void setState(const State& state);

    // The chord of the submit command as this platform writes it.
    static QString submitChord();
    // The price of showing the answer; none when showing it costs nothing more.
    static std::optional<QString> price(const Round& round, bool inScore);

    // Whether the way-on controls sit on a line of their own at this width.
    bool wraps(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void lookRequested();
    void backRequested();
    // Submit or Submit again.
    void submitRequested();
    // Next, Skip or Next question.
    void nextRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The bar's insets, its least height, and the room between the two groups (beside each
    // other or one over the other).
    static constexpr int leading = 14;
    static constexpr int trailing = 18;
    static constexpr int above = 12;
    static constexpr int below = 12;
    static constexpr int leastHeight = 76;
    static constexpr int betweenGroups = 8;
    static constexpr int betweenRows = 4;

    void redraw();
    void place();

    QPointer<const Round> round_;
    State state_;
    QWidget* answerGroup_;
    QuietButtonStyle* answer_;
    QLabel* price_;
    QWidget* wayOn_;
    QuietButtonStyle* back_;
    QuietButtonStyle* submitAgain_;
    MainButtonStyle* nextMain_;
    QuietButtonStyle* nextOrSkip_;
    MainButtonStyle* submit_;
};
