#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class MainButtonStyle;
class Practice;
class QLabel;
class QuietButtonStyle;
class Round;

// The row under the editor: the answer button with its price, and Back, Submit and Next.
class EditorBar : public QWidget
{
    Q_OBJECT
public:
    EditorBar(Practice& practice, QWidget* parent = nullptr);

    void setRound(Round* round);

    // The chord of the submit command as this platform writes it.
    static QString submitChord();
    // The price of showing the answer; none when showing it costs nothing more.
    static std::optional<QString> price(const Round& round, bool inScore);

    QuietButtonStyle* answerButton() const { return answer_; }
    QLabel* priceLabel() const { return price_; }
    QuietButtonStyle* back() const { return back_; }
    QuietButtonStyle* submitAgain() const { return submitAgain_; }
    MainButtonStyle* nextMain() const { return nextMain_; }
    QuietButtonStyle* nextOrSkip() const { return nextOrSkip_; }
    MainButtonStyle* submit() const { return submit_; }
    // Whether the way-on controls sit on a line of their own at this width.
    bool wraps(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void place();

    Practice& practice_;
    QPointer<Round> round_;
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
