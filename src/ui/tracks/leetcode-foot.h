#pragma once

#include <QWidget>

class FilterField;
class QLabel;

// The foot of the sidebar in the LeetCode 75 way: how much of the 75 the filter matches or,
// without a filter, how many Mediums have a track; and under it the filter field.
class LeetCodeFoot : public QWidget
{
    Q_OBJECT
public:
    explicit LeetCodeFoot(QWidget* parent = nullptr);

    // "12 of the 75 match the filter."
    void showMatching(qsizetype matching, qsizetype all);
    // "The Track button of a Medium puts you on the track to that Medium. 14 of the 40 Mediums
    // have a track so far."
    void showTracks(qsizetype tracks, qsizetype mediums);

    QString text() const;
    FilterField* field() const { return field_; }

private:
    QLabel* text_;
    FilterField* field_;
};
