/*
 * Keeps one entry per key in a hash. A new key holds its target with no spring; a Spring, parented
 * to the set, is made at the old target on the first change of target, and its valueChanged is
 * forwarded as moved. Callers aim at or hold each key they show, then prune, which clears every
 * used flag and deletes entries whose flag was already clear.
 */
#include "ui/kit/spring-set.h"

#include "ui/kit/spring.h"

SpringSet::SpringSet(QObject* parent) : QObject(parent)
{
}

void SpringSet::aim(const QString& key, double target, double response)
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.insert(key, Entry{target});
        return;
    }
    Entry& entry = *found;
    entry.used = true;
    if (entry.target == target)
        return;
    if (!entry.spring) {
        // The spring starts at the old target so the value glides from where it stood; its
        // response stays as first given.
        entry.spring = new Spring(response, entry.target, this);
        connect(entry.spring, &Spring::valueChanged, this, &SpringSet::moved);
    }
    entry.target = target;
    entry.spring->moveTo(target);
}

void SpringSet::hold(const QString& key, double initial, double response)
{
    // Aiming at the current target only marks the key used; a new key starts at initial.
    aim(key, target(key, initial), response);
}

double SpringSet::value(const QString& key, double fallback) const
{
    const auto found = entries_.constFind(key);
    if (found == entries_.cend())
        return fallback;
    return found->spring ? found->spring->value() : found->target;
}

double SpringSet::target(const QString& key, double fallback) const
{
    const auto found = entries_.constFind(key);
    return found == entries_.cend() ? fallback : found->target;
}

void SpringSet::prune()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->used) {
            it->used = false;
            ++it;
            continue;
        }
        delete it->spring;
        it = entries_.erase(it);
    }
}
