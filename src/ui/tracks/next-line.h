#pragma once

#include "ui/kit/styled-button.h"

// The last line of the track's head: the next step to take, as a button that opens it ("Next"
// and its title, or "Ready" and the Medium's once only the top is left), or, with everything
// done, a line that says so and takes no clicks.
class NextLine final : public StyledButton
{
    Q_OBJECT
public:
    static constexpr qreal gap = 9;
    static constexpr qreal spacer = 4;

    explicit NextLine(QWidget* parent = nullptr);

    void showNext(const QString& caps, const QString& title);
    void showDone(qint64 number);
    const QString& caps() const { return caps_; }
    const QString& words() const { return words_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caps_;
    QString words_;
};
