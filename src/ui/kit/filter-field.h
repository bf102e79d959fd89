#pragma once

#include <QWidget>

class ClearButton;
class QLineEdit;

// One line for the words that narrow a list: the filter symbol, the text and, while there is
// text, a button that empties it. Escape empties the text, and a second Escape leaves the field.
// The field never holds the filter itself: it shows what it is given and says what was typed.
class FilterField : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 32;

    explicit FilterField(QWidget* parent = nullptr);

    // Shows `filter` without reporting it back.
    void setFilter(const QString& filter);
    QString filter() const;
    // Whether the text has the keyboard focus.
    bool typing() const;
    // Puts the keyboard focus into the text.
    void startTyping();

    QSize sizeHint() const override;

signals:
    // The learner changed the text: typed, cleared it with the button or with Escape.
    void filterEdited(const QString& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void edit(const QString& filter);
    void showClear();

    QLineEdit* text_;
    ClearButton* clear_;
};
