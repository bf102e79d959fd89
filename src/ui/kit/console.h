#pragma once

#include "ui/kit/text-run.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// Program output: one selectable row per line, on the well, in a soft frame.
class Console : public QWidget
{
    Q_OBJECT
public:
    explicit Console(const QStringList& lines, QWidget* parent = nullptr);

    // How one line is coloured: a leading "✓" in accent with the rest in ink2; a leading "✗"
    // in bold ink with the rest in ink; anything else all in ink.
    static QList<TextRun> line(const QString& text);

    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines);
    QList<QLabel*> rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    QList<QLabel*> rows_;
};
