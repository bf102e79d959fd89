#pragma once

#include <QPixmap>
#include <QWidget>

class Spring;

// A picture of part of a widget as it looks now, laid over that part and faded out on a spring
// while the widget changes underneath: the old look gives way to the new one. It goes when the
// fade ends.
class CrossFade final : public QWidget
{
    Q_OBJECT
public:
    static constexpr double response = 0.35;

    // Fades out what `parent` shows in `rect`, in the parent's coordinates.
    CrossFade(QWidget* parent, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    Spring* opacity_;
};
