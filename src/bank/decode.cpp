// The strict reader of a questions file: every required key present with its JSON type,
// optional keys absent or null, unknown keys ignored. One bad value rejects the whole file;
// the first fault found is reported with the path to it.

#include "bank.h"
#include "json.h"

#include <cmath>
#include <utility>

namespace {

// Thrown on the first fault; caught once, in Bank::decode, so nothing half-read escapes.
struct Fault {
    QString message;
};

using Kind = JsonValue::Kind;

QString kindOf(const JsonValue& value)
{
    switch (value.kind) {
    case Kind::null: return QStringLiteral("null");
    case Kind::boolean: return QStringLiteral("true or false");
    case Kind::integer:
    case Kind::number: return QStringLiteral("a number");
    case Kind::string: return QStringLiteral("a string");
    case Kind::array: return QStringLiteral("an array");
    case Kind::object: break;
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
    [[noreturn]] void expected(const char* wanted, const JsonValue& found) const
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

bool given(const JsonValue* value) { return value && value->kind != Kind::null; }

// --- Values ------------------------------------------------------------------------------

QString string(const JsonValue& value, const Where& where)
{
    if (value.kind != Kind::string)
        where.expected("a string", value);
    return value.string;
}

// A whole number that fits 64 bits; the parser already reads 9.0 and 1e3 as such (JSON does
// not tell 9 from 9.0). Fractions and numbers beyond 64 bits are refused.
qint64 integer(const JsonValue& value, const Where& where)
{
    if (value.kind == Kind::integer)
        return value.integer;
    if (value.kind != Kind::number)
        where.expected("an integer", value);
    where.fail(std::trunc(value.number) == value.number
                   ? QStringLiteral("expected an integer, found a number beyond 64 bits")
                   : QStringLiteral("expected an integer, found a number with a fraction"));
}

const JsonValue& object(const JsonValue& value, const Where& where)
{
    if (value.kind != Kind::object)
        where.expected("an object", value);
    return value;
}

const std::vector<JsonValue>& array(const JsonValue& value, const Where& where)
{
    if (value.kind != Kind::array)
        where.expected("an array", value);
    return value.items;
}

template <typename T>
using Reader = T (*)(const JsonValue&, const Where&);

template <typename T>
QList<T> list(const JsonValue& value, const Where& where, Reader<T> read)
{
    const std::vector<JsonValue>& items = array(value, where);
    QList<T> out;
    out.reserve(qsizetype(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        out.append(read(items[i], where.index(qsizetype(i))));
    return out;
}

QStringList strings(const JsonValue& value, const Where& where) { return list<QString>(value, where, string); }

// --- Keys of an object ---------------------------------------------------------------------

// Reads the keys of one object; required keys fail when absent, and when null for want of
// the type they need. Keys not asked for are never looked at.
class Fields {
public:
    Fields(const JsonValue& value, const Where& where) : obj(object(value, where)), at(where) {}

    const JsonValue& required(const char* key) const
    {
        const JsonValue* value = obj.member(key);
        if (!value)
            at.key(key).fail(QStringLiteral("required, but missing"));
        return *value;
    }
    bool has(const char* key) const { return given(obj.member(key)); }

    QString string(const char* key) const { return ::string(required(key), at.key(key)); }
    qint64 integer(const char* key) const { return ::integer(required(key), at.key(key)); }
    QStringList strings(const char* key) const { return ::strings(required(key), at.key(key)); }

    std::optional<QString> maybeString(const char* key) const
    {
        if (!has(key))
            return std::nullopt;
        return ::string(*obj.member(key), at.key(key));
    }
    std::optional<QStringList> maybeStrings(const char* key) const
    {
        if (!has(key))
            return std::nullopt;
        return ::strings(*obj.member(key), at.key(key));
    }

    template <typename T>
    QList<T> list(const char* key, Reader<T> read) const
    {
        return ::list<T>(required(key), at.key(key), read);
    }
    template <typename T>
    QList<T> maybeList(const char* key, Reader<T> read) const
    {
        return has(key) ? ::list<T>(*obj.member(key), at.key(key), read) : QList<T>();
    }

    // An object used as a map from its keys, in the document's key order.
    template <typename T>
    QList<std::pair<QString, T>> map(const char* key, Reader<T> read) const
    {
        QList<std::pair<QString, T>> out;
        if (!has(key))
            return out;
        const Where here = at.key(key);
        for (const auto& [name, value] : object(*obj.member(key), here).members) {
            const QString id = QString::fromStdString(name);
            out.append({id, read(value, here.mapKey(id))});
        }
        return out;
    }

    Where where(const char* key) const { return at.key(key); }

private:
    const JsonValue& obj;
    const Where& at;
};

// --- Records -------------------------------------------------------------------------------

Bank::Map::TopicInfo topicInfo(const JsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.string("id"), f.string("name")};
}

Bank::Map::GroupInfo groupInfo(const JsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Map::GroupInfo group;
    group.id = f.string("id");
    group.name = f.string("name");
    group.topics = f.list<Bank::Map::TopicInfo>("topics", topicInfo);
    return group;
}

Bank::CourseLesson courseLesson(const JsonValue& value, const Where& where)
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

Question::Info info(const JsonValue& value, const Where& where)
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

Question::Record record(const JsonValue& value, const Where& where)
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

Bank::LeetCode leetcodeProblem(const JsonValue& value, const Where& where)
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

Bank::LeetCodeSection leetcodeSection(const JsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::LeetCodeSection section;
    section.section = f.string("section");
    section.problems = f.list<Bank::LeetCode>("problems", leetcodeProblem);
    return section;
}

Bank::LeetCodeTag leetcodeTag(const JsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.integer("number"), f.string("level")};
}

Bank::Track::Lesson trackLesson(const JsonValue& value, const Where& where)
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

qint64 integerValue(const JsonValue& value, const Where& where) { return integer(value, where); }

Bank::Track track(const JsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Track track;
    track.number = f.integer("number");
    track.question = f.string("question");
    track.title = f.string("title");
    track.says = f.string("says");
    track.lessons = f.list<Bank::Track::Lesson>("lessons", trackLesson);
    if (f.has("nested")) {
        QHash<QString, qint64> nested;
        for (const auto& [id, number] : f.map<qint64>("nested", integerValue))
            if (!nested.contains(id)) // a key written twice: the first wins, as everywhere
                nested.insert(id, number);
        track.nested = nested;
    }
    return track;
}

Bank::Site site(const JsonValue& value)
{
    const Where top;
    const Fields f(value, top);
    Bank::Site site;
    site.groups = f.list<Bank::Map::GroupInfo>("groups", groupInfo);
    site.course = f.maybeList<Bank::CourseLesson>("course", courseLesson);
    site.questions = f.list<Question::Record>("questions", record);
    site.leetcode = f.maybeList<Bank::LeetCodeSection>("leetcode", leetcodeSection);
    site.tracks = f.maybeList<Bank::Track>("tracks", track);
    for (const auto& [id, tag] : f.map<Bank::LeetCodeTag>("leetcodeOf", leetcodeTag))
        if (!site.leetcodeOf.contains(id))
            site.leetcodeOf.insert(id, tag);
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
    JsonError bad;
    const std::optional<JsonValue> document = parseJson(data, &bad);
    if (!document) {
        if (error)
            *error = QStringLiteral("not JSON: ") + bad.message + QStringLiteral(" at byte ") + QString::number(bad.offset);
        return std::nullopt;
    }
    Site read;
    try {
        read = site(*document);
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
