#pragma once

#include <QString>
#include <QWidget>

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
    // The code's size in points.
    static constexpr qreal codeSize = 12;

    void choose(Form form);

    QString code_;
    QString below_; // the code with its comments on lines of their own
    // Each form's code measured with no line wrapped, without making a block for it.
    QSize asIsSize_;
    QSize belowSize_;
    Form form_ = Form::asIs;
    QWidget* block_ = nullptr;
};
