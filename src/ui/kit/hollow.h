#pragma once

#include <QString>
#include <QWidget>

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
