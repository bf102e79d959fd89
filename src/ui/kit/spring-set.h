#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Spring;

// Numbers that glide to their targets on springs, found by key: the folds, bars and marks of
// a list that paints its own rows. A key seen for the first time starts at its target; a key
// not aimed at between two prunes is forgotten, so a row that comes back starts afresh.
class SpringSet : public QObject
{
    Q_OBJECT
public:
    explicit SpringSet(QObject* parent = nullptr);

    // Moves the key's value towards target on a spring of the given response.
    void aim(const QString& key, double target, double response);
    // Keeps the key with the target it has, or starts it at `initial`.
    void hold(const QString& key, double initial, double response);
    // The value shown now; `fallback` for a key never aimed at.
    double value(const QString& key, double fallback = 0) const;
    double target(const QString& key, double fallback = 0) const;
    // Forgets every key not aimed at or held since the last prune.
    void prune();

signals:
    // Some value moved; the owner repaints.
    void moved();

private:
    struct Entry
    {
        double target = 0;
        Spring* spring = nullptr; // made on the first move
        bool used = true;
    };

    QHash<QString, Entry> entries_;
};
