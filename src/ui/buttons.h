#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <optional>

class QGraphicsOpacityEffect;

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
    QSize minimumSizeHint() const override { return sizeHint(); }

    const std::optional<Beside>& lead() const { return lead_; }
    const std::optional<Beside>& trail() const { return trail_; }
    void setLead(std::optional<Beside> lead);
    void setTrail(std::optional<Beside> trail);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Draws the text label with its top-left inset, tracked as the font says.
    void drawLabel(QPainter& painter, QPointF topLeft, const QColor& color) const;
    QSizeF labelSize() const;

private:
    void setBeside(std::optional<Beside>& slot, std::optional<Beside> beside);

    bool hovering_ = false;
    std::optional<Beside> lead_;
    std::optional<Beside> trail_;
};

// A text button that reads as a small-capitals label.
class QuietButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    QuietButtonStyle(const QString& text, qreal size, QWidget* parent = nullptr);
    QColor labelColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The filled accent button.
class MainButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    explicit MainButtonStyle(const QString& text, QWidget* parent = nullptr);
    QColor labelColor() const;
    QColor background() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// No decoration: the label (any widget) as it is, faded while pressed.
class BareButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    explicit BareButtonStyle(QWidget* label, QWidget* parent = nullptr);
    QWidget* label() const { return label_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fade();

    QWidget* label_;
    QGraphicsOpacityEffect* opacity_;
};

// A small outlined button whose frame takes `hover` under the pointer.
class FramedButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    FramedButtonStyle(const QString& text, const QColor& hover, QWidget* parent = nullptr);
    QColor frameColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor hover_;
};

// A text label in the caller's font and colour, underlined in ink3 under the pointer.
class NameButtonStyle : public StyledButton
{
    Q_OBJECT
public:
    NameButtonStyle(const QString& text, const QFont& font, const QColor& color,
                    QWidget* parent = nullptr);
    bool underlined() const { return hovering(); }
    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // How opaque the label is drawn: pressed looks may fade it.
    virtual qreal opacity() const { return 1; }

private:
    QColor color_;
};

// As the name look, and faded while pressed.
class NextButtonStyle : public NameButtonStyle
{
    Q_OBJECT
public:
    using NameButtonStyle::NameButtonStyle;

protected:
    qreal opacity() const override { return isDown() ? 0.8 : 1; }
};
