#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>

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
    void changeEvent(QEvent* event) override;

private:
    // Between the label and the note.
    static constexpr qreal gap = 12;
    // The label's and the note's shared first baseline.
    static qreal baseline();
    QRectF noteRect(qreal width) const;

    QString label_;
    std::optional<QString> note_;
    // Layouts ask each width's height several times over while the column around it moves, and
    // measuring builds the fonts anew, so each width's height is kept until the note or the
    // faces change.
    mutable QHash<int, int> heights_;
};
