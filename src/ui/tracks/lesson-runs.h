#pragma once

#include "bank/bank.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A group of consecutive shown steps of one lesson: a step alone, or the steps that the
// track nests under one other Medium, which the view draws in one nest block.
struct LessonRun
{
    QString id; // the id of its first step
    std::optional<qint64> medium; // the LeetCode number of the nested Medium
    QStringList steps; // highest first, as shown

    friend bool operator==(const LessonRun&, const LessonRun&) = default;
};

// The runs of a lesson's steps, highest step first. Steps the track does not nest under a
// Medium other than its own stand alone; so do all the steps of the "last" lesson.
QList<LessonRun> lessonRuns(const Bank::Track& track, const Bank::Track::Lesson& lesson);
