#pragma once

#include <QWidget>
#include <array>
#include <optional>

class Practice;
class QLabel;

// A question's prompt laid out: paragraphs, labels in small capitals, code examples and lists,
// spaced by what comes before each. Links open in the browser; a track link puts the learner on
// that track through `practice`, when one is given.
class Description : public QWidget
{
    Q_OBJECT
public:
    Description(const QString& text, qreal size, std::optional<qreal> measure, Practice* practice = nullptr,
                QWidget* parent = nullptr);

    QString text() const { return text_; }
    // The space above each part, in order (none above the first).
    static QList<int> spacing(const QString& text, qreal size);
    // Where a clicked link leads: a track number, or an address for the browser.
    static std::optional<qint64> trackNumber(const QString& link);

    QList<QWidget*> parts() const { return parts_; }

private:
    QLabel* paragraph(const QString& text);
    void openLink(const QString& link);

    QString text_;
    qreal size_;
    std::optional<qreal> measure_;
    Practice* practice_;
    QList<QWidget*> parts_;
};

// A code example that shows the first form that fits the width: the code as it is, then with
// its result comments below their calls, then that form in a sideways scroller.
class ExampleCode : public QWidget
{
    Q_OBJECT
public:
    enum class Form { asIs, commentsBelow, scrolling };

    explicit ExampleCode(const QString& code, QWidget* parent = nullptr);

    Form form() const { return form_; }
    // The form that fits `width`.
    Form formFor(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(Form form);

    QString code_;
    QString below_; // the code with its comments on lines of their own
    int asIsWidth_;
    int belowWidth_;
    // Each form's height, measured once: a form is chosen only where it fits without
    // wrapping, so its height does not change with the width.
    mutable std::array<std::optional<int>, 3> heights_;
    Form form_ = Form::asIs;
    QWidget* block_ = nullptr;
};
