#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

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
