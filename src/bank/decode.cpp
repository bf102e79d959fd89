// The strict reader of a questions file: every required key present with its JSON type,
// optional keys absent or null, unknown keys ignored. One bad value rejects the whole file;
// the first fault found is reported with the path to it.

#include "bank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <utility>

namespace {

// Thrown on the first fault; caught once, in Bank::decode, so nothing half-read escapes.
struct Fault {
    QString message;
};

QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: break;
    }
    return QStringLiteral("an object");
}

QString quoted(const QString& key)
{
    QString text = key;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Where a value stands in the document: a chain of steps up to the top, written out as a
// path (questions[3].info.title) only when something there is wrong.
class Where {
public:
    Where() = default;

    Where key(const char* name) const { return Where(this, name, {}, -1); }
    Where mapKey(const QString& name) const { return Where(this, nullptr, name, -1); }
    Where index(qsizetype i) const { return Where(this, nullptr, {}, i); }

    [[noreturn]] void fail(const QString& what) const
    {
        const QString at = path();
        throw Fault{(at.isEmpty() ? QStringLiteral("the document") : at) + QStringLiteral(": ") + what};
    }
    [[noreturn]] void expected(const char* wanted, const QJsonValue& found) const
    {
        fail(QStringLiteral("expected ") + QLatin1String(wanted) + QStringLiteral(", found ") + kindOf(found));
    }

private:
    Where(const Where* parent, const char* name, QString entry, qsizetype i)
        : up(parent), name(name), entry(std::move(entry)), i(i)
    {
    }

    QString path() const
    {
        if (!up)
            return {};
        const QString before = up->path();
        if (name)
            return before.isEmpty() ? QLatin1String(name) : before + QLatin1Char('.') + QLatin1String(name);
        if (i >= 0)
            return before + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        return before + QLatin1Char('[') + quoted(entry) + QLatin1Char(']');
    }

    const Where* up = nullptr;
    const char* name = nullptr;
    QString entry;
    qsizetype i = -1;
};

bool given(const QJsonValue& value) { return !value.isNull() && !value.isUndefined(); }

// --- Values ------------------------------------------------------------------------------

QString string(const QJsonValue& value, const Where& where)
{
    if (!value.isString())
        where.expected("a string", value);
    return value.toString();
}

// A whole number that fits 64 bits. JSON does not tell 9 from 9.0, so both are read as 9;
// Qt keeps such numbers as integers and the rest as doubles, and toInteger() refuses the
// doubles with a fraction or beyond 64 bits by handing back its default.
qint64 integer(const QJsonValue& value, const Where& where)
{
    if (!value.isDouble())
        where.expected("an integer", value);
    const qint64 read = value.toInteger(0);
    const double number = value.toDouble();
    if (read != 0 || number == 0)
        return read;
    where.fail(std::trunc(number) == number
                   ? QStringLiteral("expected an integer, found a number beyond 64 bits")
                   : QStringLiteral("expected an integer, found a number with a fraction"));
}

QJsonObject object(const QJsonValue& value, const Where& where)
{
    if (!value.isObject())
        where.expected("an object", value);
    return value.toObject();
}

QJsonArray array(const QJsonValue& value, const Where& where)
{
    if (!value.isArray())
        where.expected("an array", value);
    return value.toArray();
}

template <typename T>
using Reader = T (*)(const QJsonValue&, const Where&);

template <typename T>
QList<T> list(const QJsonValue& value, const Where& where, Reader<T> read)
{
    const QJsonArray items = array(value, where);
    QList<T> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(read(items.at(i), where.index(i)));
    return out;
}

QStringList strings(const QJsonValue& value, const Where& where) { return list<QString>(value, where, string); }

// --- Keys of an object ---------------------------------------------------------------------

// Reads the keys of one object; required keys fail when absent, and when null for want of
// the type they need. Keys not asked for are never looked at.
class Fields {
public:
    Fields(const QJsonValue& value, const Where& where) : obj(object(value, where)), at(where) {}

    QJsonValue required(const char* key) const
    {
        const QJsonValue value = obj.value(QLatin1String(key));
        if (value.isUndefined())
            at.key(key).fail(QStringLiteral("required, but missing"));
        return value;
    }
    // The value of an optional key; absent and null alike read as undefined.
    QJsonValue optional(const char* key) const
    {
        const QJsonValue value = obj.value(QLatin1String(key));
        return given(value) ? value : QJsonValue(QJsonValue::Undefined);
    }
    bool has(const char* key) const { return given(obj.value(QLatin1String(key))); }

    QString string(const char* key) const { return ::string(required(key), at.key(key)); }
    qint64 integer(const char* key) const { return ::integer(required(key), at.key(key)); }
    QStringList strings(const char* key) const { return ::strings(required(key), at.key(key)); }

    std::optional<QString> maybeString(const char* key) const
    {
        const QJsonValue value = optional(key);
        if (value.isUndefined())
            return std::nullopt;
        return ::string(value, at.key(key));
    }
    std::optional<QStringList> maybeStrings(const char* key) const
    {
        const QJsonValue value = optional(key);
        if (value.isUndefined())
            return std::nullopt;
        return ::strings(value, at.key(key));
    }

    template <typename T>
    QList<T> list(const char* key, Reader<T> read) const
    {
        return ::list<T>(required(key), at.key(key), read);
    }
    template <typename T>
    QList<T> maybeList(const char* key, Reader<T> read) const
    {
        const QJsonValue value = optional(key);
        return value.isUndefined() ? QList<T>() : ::list<T>(value, at.key(key), read);
    }

    // An object used as a map from its keys. Qt keeps one value per key (the last written).
    template <typename T>
    QHash<QString, T> map(const char* key, Reader<T> read) const
    {
        QHash<QString, T> out;
        const QJsonValue value = optional(key);
        if (value.isUndefined())
            return out;
        const Where here = at.key(key);
        const QJsonObject entries = object(value, here);
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            const QString id = it.key();
            out.insert(id, read(it.value(), here.mapKey(id)));
        }
        return out;
    }

    Where where(const char* key) const { return at.key(key); }

private:
    const QJsonObject obj;
    const Where& at;
};

// --- Records -------------------------------------------------------------------------------

Bank::Map::TopicInfo topicInfo(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.string("id"), f.string("name")};
}

Bank::Map::GroupInfo groupInfo(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Map::GroupInfo group;
    group.id = f.string("id");
    group.name = f.string("name");
    group.topics = f.list<Bank::Map::TopicInfo>("topics", topicInfo);
    return group;
}

Bank::CourseLesson courseLesson(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::CourseLesson lesson;
    lesson.id = f.string("id");
    lesson.number = f.integer("number");
    lesson.mapNumber = f.maybeString("mapNumber");
    lesson.title = f.string("title");
    lesson.section = f.string("section");
    lesson.sectionNumber = f.integer("sectionNumber");
    lesson.sectionLabel = f.string("sectionLabel");
    return lesson;
}

Question::Info info(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Question::Info info;
    info.lesson = f.integer("lesson");
    info.lessonId = f.maybeString("lessonId");
    info.lessonTitle = f.string("lessonTitle");
    info.mapNumber = f.maybeString("mapNumber");
    info.title = f.string("title");
    info.prompt = f.string("prompt");
    info.isolation = f.maybeString("isolation");
    info.swift = f.maybeString("swift");
    info.topic = f.maybeString("topic");
    info.difficulty = f.maybeString("difficulty");
    info.file = f.maybeString("file");
    info.xcodeHead = f.maybeString("xcodeHead");
    info.xcodeTests = f.maybeString("xcodeTests");
    return info;
}

Question::Record record(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Question::Record record;
    record.id = f.string("id");
    record.info = info(f.required("info"), f.where("info"));
    record.starter = f.string("starter");
    record.answer = f.string("answer");
    record.checks = f.maybeString("checks");
    return record;
}

Bank::LeetCode leetcodeProblem(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::LeetCode problem;
    problem.number = f.integer("number");
    problem.title = f.string("title");
    problem.level = f.string("level");
    problem.question = f.maybeString("question");
    problem.topics = f.maybeStrings("topics");
    return problem;
}

Bank::LeetCodeSection leetcodeSection(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::LeetCodeSection section;
    section.section = f.string("section");
    section.problems = f.list<Bank::LeetCode>("problems", leetcodeProblem);
    return section;
}

Bank::LeetCodeTag leetcodeTag(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.integer("number"), f.string("level")};
}

Bank::Track::Lesson trackLesson(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Track::Lesson lesson;
    lesson.id = f.string("id");
    lesson.kind = f.string("kind");
    lesson.number = f.maybeString("number");
    lesson.name = f.string("name");
    lesson.why = f.string("why");
    lesson.standsOn = f.strings("standsOn");
    lesson.steps = f.strings("steps");
    return lesson;
}

Bank::Track track(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Track track;
    track.number = f.integer("number");
    track.question = f.string("question");
    track.title = f.string("title");
    track.says = f.string("says");
    track.lessons = f.list<Bank::Track::Lesson>("lessons", trackLesson);
    if (f.has("nested"))
        track.nested = f.map<qint64>("nested", ::integer);
    return track;
}

Bank::Site site(const QJsonValue& value)
{
    const Where top;
    const Fields f(value, top);
    Bank::Site site;
    site.groups = f.list<Bank::Map::GroupInfo>("groups", groupInfo);
    site.course = f.maybeList<Bank::CourseLesson>("course", courseLesson);
    site.questions = f.list<Question::Record>("questions", record);
    site.leetcode = f.maybeList<Bank::LeetCodeSection>("leetcode", leetcodeSection);
    site.tracks = f.maybeList<Bank::Track>("tracks", track);
    site.leetcodeOf = f.map<Bank::LeetCodeTag>("leetcodeOf", leetcodeTag);
    return site;
}

// Makes equal texts share one copy. The short fields that questions repeat (their lesson,
// topic, level, file) then take little memory, and the bank's lookups by them stay in cache.
class Shared {
public:
    void share(QString& text)
    {
        const auto found = seen.constFind(text);
        if (found == seen.constEnd())
            seen.insert(text);
        else
            text = *found;
    }
    void share(std::optional<QString>& text)
    {
        if (text)
            share(*text);
    }

private:
    QSet<QString> seen;
};

void shareRepeatedTexts(QList<Question::Record>& records)
{
    Shared shared;
    for (Question::Record& record : records) {
        Question::Info& info = record.info;
        shared.share(info.lessonId);
        shared.share(info.lessonTitle);
        shared.share(info.mapNumber);
        shared.share(info.topic);
        shared.share(info.difficulty);
        shared.share(info.file);
        shared.share(info.isolation);
        shared.share(info.swift);
    }
}

} // namespace

std::optional<Bank> Bank::decode(const QByteArray& data, QString* error)
{
    QJsonParseError bad;
    const QJsonDocument document = QJsonDocument::fromJson(data, &bad);
    if (bad.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("not JSON: ") + bad.errorString() + QStringLiteral(" at byte ") + QString::number(bad.offset);
        return std::nullopt;
    }
    Site read;
    try {
        read = site(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    } catch (const Fault& fault) {
        if (error)
            *error = fault.message;
        return std::nullopt;
    }
    shareRepeatedTexts(read.questions);
    QList<Question> all;
    all.reserve(read.questions.size());
    for (const Question::Record& record : std::as_const(read.questions))
        all.append(Question(record));
    return make(read.groups, read.course, all, read.leetcode, read.tracks, read.leetcodeOf);
}

std::optional<Bank> Bank::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return decode(file.readAll(), error);
}
