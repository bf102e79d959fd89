#include "kept.h"

#include "bank/bank.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

QJsonArray toArray(const QSet<QString>& set)
{
    QStringList sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end());
    return QJsonArray::fromStringList(sorted);
}

QJsonObject toObject(const QHash<QString, qint64>& map)
{
    // In key order, so each insert lands at the end instead of shifting what is there.
    QStringList keys = map.keys();
    std::sort(keys.begin(), keys.end());
    QJsonObject object;
    for (const QString& key : keys)
        object.insert(key, map.value(key));
    return object;
}

// Reading: each reader answers false when the value has the wrong type.

bool readInteger(const QJsonValue& value, qint64& out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Whole numbers that fit a signed 64-bit integer; 2^63 itself does not.
    if (number != std::floor(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return false;
    out = static_cast<qint64>(number);
    return true;
}

bool readSet(const QJsonValue& value, QSet<QString>& out)
{
    if (!value.isArray())
        return false;
    QSet<QString> set;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return false;
        set.insert(item.toString());
    }
    out = set;
    return true;
}

bool readMap(const QJsonValue& value, QHash<QString, qint64>& out)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    QHash<QString, qint64> map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        qint64 number = 0;
        if (!readInteger(it.value(), number))
            return false;
        map.insert(it.key(), number);
    }
    out = map;
    return true;
}

bool readBool(const QJsonValue& value, bool& out)
{
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

bool readString(const QJsonValue& value, QString& out)
{
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool readNumber(const QJsonValue& value, double& out)
{
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool readChoosing(const QJsonValue& value, Choosing& out)
{
    if (value == QJsonValue(QStringLiteral("lessons")))
        out = Choosing::lessons;
    else if (value == QJsonValue(QStringLiteral("topics")))
        out = Choosing::topics;
    else
        return false;
    return true;
}

// A required key must be there with its type; null counts as the wrong type.
template <typename T, typename Reader>
bool required(const QJsonObject& object, const char* key, T& out, Reader reader)
{
    return reader(object.value(QLatin1String(key)), out);
}

// An optional key may be missing or null, both meaning absent.
template <typename T, typename Reader>
bool optional(const QJsonObject& object, const char* key, std::optional<T>& out, Reader reader)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    T read{};
    if (!reader(value, read))
        return false;
    out = read;
    return true;
}

} // namespace

Kept Kept::fresh(const Bank& bank)
{
    Kept kept;
    QSet<QString> live;
    for (const Bank::Topic& topic : bank.liveTopics())
        live.insert(topic.id);
    kept.checked = live;
    kept.knownTopics = live;
    for (const Bank::Group& group : bank.groups) {
        if (!group.live().isEmpty())
            kept.folded.insert(group.id);
    }
    return kept;
}

QByteArray Kept::encode() const
{
    QJsonObject object;
    object.insert(QStringLiteral("made"), made);
    object.insert(QStringLiteral("checked"), toArray(checked));
    object.insert(QStringLiteral("right"), toArray(right));
    object.insert(QStringLiteral("seen"), toObject(seen));
    object.insert(QStringLiteral("last"), toObject(last));
    object.insert(QStringLiteral("tick"), tick);
    object.insert(QStringLiteral("sidebarOpen"), sidebarOpen);
    object.insert(QStringLiteral("folded"), toArray(folded));
    if (paneWidth)
        object.insert(QStringLiteral("paneWidth"), *paneWidth);
    if (current)
        object.insert(QStringLiteral("current"), *current);
    if (choosing)
        object.insert(QStringLiteral("choosing"),
                      *choosing == Choosing::lessons ? QStringLiteral("lessons") : QStringLiteral("topics"));
    if (offLessons)
        object.insert(QStringLiteral("offLessons"), toArray(*offLessons));
    if (foldedSections)
        object.insert(QStringLiteral("foldedSections"), toArray(*foldedSections));
    if (knownTopics)
        object.insert(QStringLiteral("knownTopics"), toArray(*knownTopics));
    if (byLeetCode)
        object.insert(QStringLiteral("byLeetCode"), *byLeetCode);
    if (track)
        object.insert(QStringLiteral("track"), *track);
    if (foldedLeetCode)
        object.insert(QStringLiteral("foldedLeetCode"), toArray(*foldedLeetCode));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Kept> Kept::decode(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();

    Kept k;
    const bool ok = required(o, "made", k.made, readInteger)
        && required(o, "checked", k.checked, readSet)
        && required(o, "right", k.right, readSet)
        && required(o, "seen", k.seen, readMap)
        && required(o, "last", k.last, readMap)
        && required(o, "tick", k.tick, readInteger)
        && required(o, "sidebarOpen", k.sidebarOpen, readBool)
        && required(o, "folded", k.folded, readSet)
        && optional(o, "paneWidth", k.paneWidth, readNumber)
        && optional(o, "current", k.current, readString)
        && optional(o, "choosing", k.choosing, readChoosing)
        && optional(o, "offLessons", k.offLessons, readSet)
        && optional(o, "foldedSections", k.foldedSections, readSet)
        && optional(o, "knownTopics", k.knownTopics, readSet)
        && optional(o, "byLeetCode", k.byLeetCode, readBool)
        && optional(o, "track", k.track, readInteger)
        && optional(o, "foldedLeetCode", k.foldedLeetCode, readSet);
    if (!ok)
        return std::nullopt;
    return k;
}

bool Kept::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = encode();
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void Kept::removeLeftovers(const QString& path)
{
    // A save links its finished copy under such a name and renames it at once, so a copy
    // that has stood for seconds belongs to a save that was killed.
    constexpr qint64 oldEnough = 10; // seconds
    const QFileInfo file(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-oldEnough);
    for (const QFileInfo& entry : file.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        if (leftover.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < before)
            QFile::remove(entry.filePath());
    }
}

std::optional<Kept> Kept::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(file.readAll());
}
