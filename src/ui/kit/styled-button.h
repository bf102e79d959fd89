#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <optional>

// A button whose look is painted here rather than by the platform's style. It keeps the
// hovering flag: set when the pointer enters, cleared when it leaves, false at first.
class StyledButton : public QAbstractButton
{
    Q_OBJECT
public:
    // A piece of the label beside its text, on the same baseline: a symbol or a key chord in a
    // font of its own, `gap` points from the text, in the label's colour at `opacity` or in a
    // colour of its own. A non-empty `drawn` outline stands in for a symbol no font has.
    struct Beside {
        QString text = {};
        QFont font = {};
        qreal gap = 0;
        qreal opacity = 1;
        std::optional<QColor> color = std::nullopt;
        QPainterPath drawn = {};
    };

    explicit StyledButton(QWidget* parent = nullptr);

    bool hovering() const { return hovering_; }
    // The button has the focus, and it came from the keyboard: the look shows it.
    bool keyFocus() const { return keyFocus_; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    const std::optional<Beside>& lead() const { return lead_; }
    const std::optional<Beside>& trail() const { return trail_; }
    void setLead(std::optional<Beside> lead);
    void setTrail(std::optional<Beside> trail);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Draws the text label with its top-left inset, tracked as the font says.
    void drawLabel(QPainter& painter, QPointF topLeft, const QColor& color) const;
    QSizeF labelSize() const;
    // The label's size with room around it, rounded up to whole points.
    QSize paddedLabel(qreal top, qreal leading, qreal bottom, qreal trailing) const;

private:
    // The label measured for one text: shaping it is dear, and the layouts and every paint ask
    // again and again. The pieces' widths are those of the lead and the trail.
    struct Measures {
        QString text = {};
        QSizeF size = {};
        qreal ascent = 0;
        qreal textWidth = 0, leadWidth = 0, trailWidth = 0;
    };

    void setBeside(std::optional<Beside>& slot, std::optional<Beside> beside);
    const Measures& measures() const;

    bool hovering_ = false;
    bool keyFocus_ = false;
    std::optional<Beside> lead_;
    std::optional<Beside> trail_;
    mutable std::optional<Measures> measures_; // dropped when the font or a piece changes
};
