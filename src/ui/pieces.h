#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QTextEdit;
class Spring;

// A four-pointed star with curved sides, filled or outlined, kept square inside its frame.
class Star : public QWidget
{
    Q_OBJECT
public:
    Star(bool filled, const QColor& color, QWidget* parent = nullptr);

    // The outline on its 12 × 12 grid.
    static const QPainterPath& outline();

    bool filled() const { return filled_; }
    void setFilled(bool filled);
    void setColor(const QColor& color);
    QSize sizeHint() const override { return QSize(12, 12); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_;
    QColor color_;
};

// A score bar: a thin rule across the width and a fill of `fraction` of it, `thick` high.
class Bar : public QWidget
{
    Q_OBJECT
public:
    Bar(double fraction, qreal thick, bool dim, bool eased, QWidget* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    void setDim(bool dim);
    bool dim() const { return dim_; }
    // The width of the fill as drawn now (mid-way through an eased change, the shown value).
    qreal fillWidth() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double fraction_;
    qreal thick_;
    bool dim_;
    Spring* shown_ = nullptr;
};

// The check box mark of a row: ticked, partly ticked or empty.
class CheckMark : public QWidget
{
    Q_OBJECT
public:
    enum class State { on, some, off };

    explicit CheckMark(State state, QWidget* parent = nullptr);
    State state() const { return state_; }
    void setState(State state);
    QSize sizeHint() const override { return QSize(13, 13); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    State state_;
};

// A dashed placeholder with a line of light italic text, where content will appear.
class Hollow : public QWidget
{
    Q_OBJECT
public:
    explicit Hollow(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// Read-only coloured code on the well, selectable, in a soft frame. When it `scrolls`, its lines
// never wrap and a sideways scroller holds them; otherwise they wrap to the width offered.
class CodeBlock : public QWidget
{
    Q_OBJECT
public:
    CodeBlock(const QString& code, qreal size, bool scrolls, QWidget* parent = nullptr);

    // The code with its leading and trailing line breaks removed (spaces stay).
    static QString trimmed(const QString& code);

    QString code() const;
    QTextEdit* text() const { return text_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool scrolls_;
    QTextEdit* text_;
};

// Program output: one selectable row per line, on the well, in a soft frame.
class Console : public QWidget
{
    Q_OBJECT
public:
    // A stretch of one console line in one colour.
    struct Run
    {
        QString text;
        QColor color;
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    explicit Console(const QStringList& lines, QWidget* parent = nullptr);

    // How one line is coloured: a leading "✓" in accent with the rest in ink2; a leading "✗"
    // in bold ink with the rest in ink; anything else all in ink.
    static QList<Run> line(const QString& text);

    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines);
    QList<QLabel*> rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    QList<QLabel*> rows_;
};

// A small-capitals label with an optional light italic note at the far end.
class Caption : public QWidget
{
    Q_OBJECT
public:
    Caption(const QString& label, std::optional<QString> note, QWidget* parent = nullptr);

    QString label() const { return label_; }
    // The note shown, if any: a missing or empty note shows nothing.
    std::optional<QString> note() const;
    void setNote(std::optional<QString> note);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF noteRect(qreal width) const;

    QString label_;
    std::optional<QString> note_;
};

// A plain label of text in a font and a colour.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
