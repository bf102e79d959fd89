#pragma once

#include "ui/kit/styled-button.h"

// The Medium at the top of a track, in the track's head: its title in small capitals, wrapping,
// white when it is on screen or under the pointer. A click opens it.
class TrackTitle final : public StyledButton
{
    Q_OBJECT
public:
    static constexpr qreal lineSpacing = 1;

    explicit TrackTitle(QWidget* parent = nullptr);

    void showTitle(const QString& title, bool onScreen);
    bool onScreen() const { return onScreen_; }
    QColor color() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool onScreen_ = false;
};
