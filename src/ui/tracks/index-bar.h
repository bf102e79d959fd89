#pragma once

#include "ui/kit/styled-button.h"

class Spring;

// One lesson in the index under the track's head: its score bar and, under it, its number
// ("Last steps" for the last lesson), cut short when the bar is narrow. A click jumps to the
// lesson.
class IndexBar final : public StyledButton
{
    Q_OBJECT
public:
    static constexpr qreal top = 7;
    static constexpr qreal thick = 2;
    static constexpr qreal spacing = 6;

    IndexBar(const QString& lesson, QWidget* parent = nullptr);

    const QString& lesson() const { return lesson_; }
    // The bar's fraction, its words and whether the lesson is closed (its words then brighter).
    void showLesson(double fraction, const QString& words, bool closed);
    const QString& words() const { return words_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString lesson_;
    QString words_;
    bool closed_ = false;
    Spring* fraction_;
};
