#pragma once

#include <QHash>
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
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    // Each width's height: the layouts around it ask the same few widths many times over.
    mutable QHash<int, int> heights_;
};
