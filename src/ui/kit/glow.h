#pragma once

#include <QColor>
#include <QObject>

class QVariantAnimation;
class QTimer;

// A colour laid over a text after a score change: full at once, then, after a pause, faded
// back to the text's own colour with an ease-out. A new glow replaces the one before.
class Glow : public QObject
{
    Q_OBJECT
public:
    static constexpr int pause = 500; // milliseconds at full strength
    static constexpr int fade = 1200; // milliseconds of the fade

    explicit Glow(QObject* parent = nullptr);

    void start(const QColor& color);
    // How strong the glow is now, from 1 (its own colour) to 0 (gone).
    double strength() const { return strength_; }
    // `base` with the glow laid over it at its strength now.
    QColor over(const QColor& base) const;

signals:
    void changed();

private:
    void show(double strength);

    QColor color_;
    double strength_ = 0;
    QTimer* wait_;
    QVariantAnimation* fading_;
};
