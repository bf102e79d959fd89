#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

class Bank;

// The way of choosing questions; absent in the kept state means by level.
enum class Choosing { lessons, topics };

// Everything about the learner that outlives a run of the application, written whole to
// "practice.json" after every change that matters.
struct Kept {
    qint64 made = 1;
    QSet<QString> checked;
    QSet<QString> right;
    QHash<QString, qint64> seen;
    QHash<QString, qint64> last;
    qint64 tick = 0;
    bool sidebarOpen = true;
    QSet<QString> folded;
    std::optional<double> paneWidth;
    std::optional<QString> current;
    std::optional<Choosing> choosing;
    std::optional<QSet<QString>> offLessons;
    std::optional<QSet<QString>> foldedSections;
    std::optional<QSet<QString>> knownTopics;
    std::optional<bool> byLeetCode;
    std::optional<qint64> track;
    std::optional<QSet<QString>> foldedLeetCode;

    // The state of a new learner: every level with questions checked, every group folded.
    static Kept fresh(const Bank& bank);

    // Compact JSON; absent optional fields are left out.
    QByteArray encode() const;
    // None when the data is not a kept state: not JSON, a required key missing, or any
    // value of the wrong type. Unknown keys are ignored.
    static std::optional<Kept> decode(const QByteArray& data);

    // Replaces the file at path in one step, so a crash mid-write leaves the old file whole.
    bool write(const QString& path) const;
    static std::optional<Kept> read(const QString& path);
    // Removes the copies that saves killed in the instant between naming and renaming them
    // left beside the file ("practice.json." and six letters or digits), once they are old
    // enough that no save still in progress can own them.
    static void removeLeftovers(const QString& path);

    friend bool operator==(const Kept&, const Kept&) = default;
};
