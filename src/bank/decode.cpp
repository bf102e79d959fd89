// The strict reader of a questions file: every required key present with its JSON type,
// optional keys absent or null, unknown keys ignored. One bad value rejects the whole file;
// the first fault found is reported with the path to it.

#include "bank.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// Thrown on the first fault; caught once, in Bank::decode, so nothing half-read escapes.
struct Fault {
    QString message;
};

QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

QString quoted(const QString& key)
{
    QString text = key;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Where a value stands in the document, written as a path: questions[3].info.title.
class Where {
public:
    Where() = default;

    Where key(const QString& name) const
    {
        return Where(path.isEmpty() ? name : path + QLatin1Char('.') + name);
    }
    Where mapKey(const QString& name) const { return Where(path + QLatin1Char('[') + quoted(name) + QLatin1Char(']')); }
    Where index(qsizetype i) const { return Where(path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']')); }

    [[noreturn]] void fail(const QString& what) const
    {
        throw Fault{(path.isEmpty() ? QStringLiteral("the document") : path) + QStringLiteral(": ") + what};
    }
    [[noreturn]] void expected(const QString& wanted, const QJsonValue& found) const
    {
        fail(QStringLiteral("expected ") + wanted + QStringLiteral(", found ") + kindOf(found));
    }

private:
    explicit Where(QString p) : path(std::move(p)) {}
    QString path;
};

bool given(const QJsonValue& value) { return !value.isUndefined() && !value.isNull(); }

// --- Values ------------------------------------------------------------------------------

QString string(const QJsonValue& value, const Where& where)
{
    if (!value.isString())
        where.expected(QStringLiteral("a string"), value);
    return value.toString();
}

// A whole number that fits 64 bits. The parser already keeps such numbers exact, 9.0 and 1e3
// included (JSON does not tell 9 from 9.0); fractions and numbers beyond 64 bits are refused.
qint64 integer(const QJsonValue& value, const Where& where)
{
    if (!value.isDouble())
        where.expected(QStringLiteral("an integer"), value);
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger())
        return number.toInteger();
    const double d = number.toDouble();
    where.fail(std::trunc(d) == d ? QStringLiteral("expected an integer, found a number beyond 64 bits")
                                  : QStringLiteral("expected an integer, found a number with a fraction"));
}

QJsonObject object(const QJsonValue& value, const Where& where)
{
    if (!value.isObject())
        where.expected(QStringLiteral("an object"), value);
    return value.toObject();
}

QJsonArray array(const QJsonValue& value, const Where& where)
{
    if (!value.isArray())
        where.expected(QStringLiteral("an array"), value);
    return value.toArray();
}

template <typename T>
QList<T> list(const QJsonValue& value, const Where& where, const std::function<T(const QJsonValue&, const Where&)>& read)
{
    const QJsonArray items = array(value, where);
    QList<T> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(read(items.at(i), where.index(i)));
    return out;
}

QStringList strings(const QJsonValue& value, const Where& where)
{
    const QJsonArray items = array(value, where);
    QStringList out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(string(items.at(i), where.index(i)));
    return out;
}

// --- Keys of an object ---------------------------------------------------------------------

// Reads the keys of one object; required keys fail when absent or null.
class Fields {
public:
    Fields(const QJsonValue& value, const Where& where) : obj(object(value, where)), at(where) {}

    QJsonValue required(const QString& key) const
    {
        const QJsonValue value = obj.value(key);
        if (value.isUndefined())
            at.key(key).fail(QStringLiteral("required, but missing"));
        return value;
    }
    bool has(const QString& key) const { return given(obj.value(key)); }
    QJsonValue value(const QString& key) const { return obj.value(key); }
    Where where(const QString& key) const { return at.key(key); }

    QString string(const QString& key) const { return ::string(required(key), where(key)); }
    qint64 integer(const QString& key) const { return ::integer(required(key), where(key)); }
    QStringList strings(const QString& key) const { return ::strings(required(key), where(key)); }

    std::optional<QString> maybeString(const QString& key) const
    {
        if (!has(key))
            return std::nullopt;
        return ::string(value(key), where(key));
    }
    std::optional<QStringList> maybeStrings(const QString& key) const
    {
        if (!has(key))
            return std::nullopt;
        return ::strings(value(key), where(key));
    }

    template <typename T>
    QList<T> list(const QString& key, const std::function<T(const QJsonValue&, const Where&)>& read) const
    {
        return ::list<T>(required(key), where(key), read);
    }
    template <typename T>
    QList<T> maybeList(const QString& key, const std::function<T(const QJsonValue&, const Where&)>& read) const
    {
        return has(key) ? ::list<T>(value(key), where(key), read) : QList<T>();
    }

    // An object used as a map from its keys, in the document's key order.
    template <typename T>
    QList<std::pair<QString, T>> map(const QString& key, const std::function<T(const QJsonValue&, const Where&)>& read) const
    {
        QList<std::pair<QString, T>> out;
        if (!has(key))
            return out;
        const QJsonObject entries = object(value(key), where(key));
        for (auto it = entries.begin(); it != entries.end(); ++it)
            out.append({it.key(), read(it.value(), where(key).mapKey(it.key()))});
        return out;
    }

private:
    QJsonObject obj;
    Where at;
};

// --- Records -------------------------------------------------------------------------------

Bank::Map::TopicInfo topicInfo(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.string(QStringLiteral("id")), f.string(QStringLiteral("name"))};
}

Bank::Map::GroupInfo groupInfo(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Map::GroupInfo group;
    group.id = f.string(QStringLiteral("id"));
    group.name = f.string(QStringLiteral("name"));
    group.topics = f.list<Bank::Map::TopicInfo>(QStringLiteral("topics"), topicInfo);
    return group;
}

Bank::CourseLesson courseLesson(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::CourseLesson lesson;
    lesson.id = f.string(QStringLiteral("id"));
    lesson.number = f.integer(QStringLiteral("number"));
    lesson.mapNumber = f.maybeString(QStringLiteral("mapNumber"));
    lesson.title = f.string(QStringLiteral("title"));
    lesson.section = f.string(QStringLiteral("section"));
    lesson.sectionNumber = f.integer(QStringLiteral("sectionNumber"));
    lesson.sectionLabel = f.string(QStringLiteral("sectionLabel"));
    return lesson;
}

Question::Info info(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Question::Info info;
    info.lesson = f.integer(QStringLiteral("lesson"));
    info.lessonId = f.maybeString(QStringLiteral("lessonId"));
    info.lessonTitle = f.string(QStringLiteral("lessonTitle"));
    info.mapNumber = f.maybeString(QStringLiteral("mapNumber"));
    info.title = f.string(QStringLiteral("title"));
    info.prompt = f.string(QStringLiteral("prompt"));
    info.isolation = f.maybeString(QStringLiteral("isolation"));
    info.swift = f.maybeString(QStringLiteral("swift"));
    info.topic = f.maybeString(QStringLiteral("topic"));
    info.difficulty = f.maybeString(QStringLiteral("difficulty"));
    info.file = f.maybeString(QStringLiteral("file"));
    info.xcodeHead = f.maybeString(QStringLiteral("xcodeHead"));
    info.xcodeTests = f.maybeString(QStringLiteral("xcodeTests"));
    return info;
}

Question::Record record(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Question::Record record;
    record.id = f.string(QStringLiteral("id"));
    record.info = info(f.required(QStringLiteral("info")), f.where(QStringLiteral("info")));
    record.starter = f.string(QStringLiteral("starter"));
    record.answer = f.string(QStringLiteral("answer"));
    record.checks = f.maybeString(QStringLiteral("checks"));
    return record;
}

Bank::LeetCode leetcodeProblem(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::LeetCode problem;
    problem.number = f.integer(QStringLiteral("number"));
    problem.title = f.string(QStringLiteral("title"));
    problem.level = f.string(QStringLiteral("level"));
    problem.question = f.maybeString(QStringLiteral("question"));
    problem.topics = f.maybeStrings(QStringLiteral("topics"));
    return problem;
}

Bank::LeetCodeSection leetcodeSection(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::LeetCodeSection section;
    section.section = f.string(QStringLiteral("section"));
    section.problems = f.list<Bank::LeetCode>(QStringLiteral("problems"), leetcodeProblem);
    return section;
}

Bank::LeetCodeTag leetcodeTag(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    return {f.integer(QStringLiteral("number")), f.string(QStringLiteral("level"))};
}

Bank::Track::Lesson trackLesson(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Track::Lesson lesson;
    lesson.id = f.string(QStringLiteral("id"));
    lesson.kind = f.string(QStringLiteral("kind"));
    lesson.number = f.maybeString(QStringLiteral("number"));
    lesson.name = f.string(QStringLiteral("name"));
    lesson.why = f.string(QStringLiteral("why"));
    lesson.standsOn = f.strings(QStringLiteral("standsOn"));
    lesson.steps = f.strings(QStringLiteral("steps"));
    return lesson;
}

qint64 integerValue(const QJsonValue& value, const Where& where) { return integer(value, where); }

Bank::Track track(const QJsonValue& value, const Where& where)
{
    const Fields f(value, where);
    Bank::Track track;
    track.number = f.integer(QStringLiteral("number"));
    track.question = f.string(QStringLiteral("question"));
    track.title = f.string(QStringLiteral("title"));
    track.says = f.string(QStringLiteral("says"));
    track.lessons = f.list<Bank::Track::Lesson>(QStringLiteral("lessons"), trackLesson);
    if (f.has(QStringLiteral("nested"))) {
        QHash<QString, qint64> nested;
        for (const auto& [id, number] : f.map<qint64>(QStringLiteral("nested"), integerValue))
            nested.insert(id, number);
        track.nested = nested;
    }
    return track;
}

Bank::Site site(const QJsonValue& value)
{
    const Fields f(value, Where());
    Bank::Site site;
    site.groups = f.list<Bank::Map::GroupInfo>(QStringLiteral("groups"), groupInfo);
    site.course = f.maybeList<Bank::CourseLesson>(QStringLiteral("course"), courseLesson);
    site.questions = f.list<Question::Record>(QStringLiteral("questions"), record);
    site.leetcode = f.maybeList<Bank::LeetCodeSection>(QStringLiteral("leetcode"), leetcodeSection);
    site.tracks = f.maybeList<Bank::Track>(QStringLiteral("tracks"), track);
    for (const auto& [id, tag] : f.map<Bank::LeetCodeTag>(QStringLiteral("leetcodeOf"), leetcodeTag))
        site.leetcodeOf.insert(id, tag);
    return site;
}

} // namespace

std::optional<Bank> Bank::decode(const QByteArray& data, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("not JSON: ") + parse.errorString() + QStringLiteral(" at byte ")
                + QString::number(parse.offset);
        return std::nullopt;
    }
    const QJsonValue top = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    Site read;
    try {
        read = site(top);
    } catch (const Fault& fault) {
        if (error)
            *error = fault.message;
        return std::nullopt;
    }
    QList<Question> all;
    all.reserve(read.questions.size());
    for (const Question::Record& record : std::as_const(read.questions))
        all.append(Question(record));
    return make(read.groups, read.course, all, read.leetcode, read.tracks, read.leetcodeOf);
}
