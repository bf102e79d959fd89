// The strict reader of a questions file: every required key present with its JSON type,
// optional keys absent or null, unknown keys ignored. One bad value rejects the whole file;
// the first fault found is reported with the path to it.
//
// The file is read with simdjson's On-Demand parser, one pass in the file's order, each
// string turned into a QString as it is met. Values no record reads are still walked, so
// that anything in the file that is not JSON rejects it. A refused file is handed to Qt's
// parser once more, only to name a fault in the text the way Qt names it.

#include "bank.h"
#include "json-string.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <QVarLengthArray>
#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

namespace json = simdjson::ondemand;
using Value = json::value;
using Type = json::json_type;

// Containers may nest this deep; deeper text is refused before it can exhaust the stack.
constexpr int deepest = 1024;

// Thrown on the first fault in what the file says; caught once, in Bank::decode, so
// nothing half-read escapes.
struct Fault {
    QString message;
};

// Thrown when the parser finds that the text is not JSON; at is where, when known.
struct NotJson {
    simdjson::error_code error;
    const char* at = nullptr;
};

// The value of a parser result, or NotJson.
template <typename T>
T take(simdjson::simdjson_result<T>&& result, const char* at = nullptr)
{
    T out;
    if (const simdjson::error_code error = std::move(result).get(out))
        throw NotJson{error, at};
    return out;
}

const char* startOf(Value& value) { return value.raw_json_token().data(); }

Type typeOf(Value& value) { return take(value.type(), startOf(value)); }

QString kindOf(Type type)
{
    switch (type) {
    case Type::null: return QStringLiteral("null");
    case Type::boolean: return QStringLiteral("true or false");
    case Type::number: return QStringLiteral("a number");
    case Type::string: return QStringLiteral("a string");
    case Type::array: return QStringLiteral("an array");
    case Type::object: return QStringLiteral("an object");
    }
    Q_UNREACHABLE();
}

QString quoted(const QString& key)
{
    QString text = key;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Makes the QStrings of a read. Short texts repeat across questions (their lesson, topic,
// level, file), so a small cache of the short texts last met lets equal ones share a QString:
// a text has one slot, picked by a cheap hash, and a different text there takes it over.
// Texts that are a record's own (a question's id and title) skip the cache: they would only
// push out the ones that repeat.
class Texts {
public:
    // The text of a string token: the string in its quotes and any white space after it.
    QString shared(std::string_view token)
    {
        const std::string_view raw = inQuotes(token);
        if (raw.size() > shortest)
            return unescaped(raw);
        Slot& slot = cache[slotOf(raw)];
        if (slot.raw != raw) {
            slot.text = unescaped(raw);
            slot.raw = raw;
        }
        return slot.text;
    }

    QString own(std::string_view token) { return unescaped(inQuotes(token)); }

private:
    static constexpr size_t shortest = 48;

    struct Slot {
        std::string_view raw; // points into the text being read, which outlives the read
        QString text;
    };

    static std::string_view inQuotes(std::string_view token) { return token.substr(1, token.rfind('"') - 1); }

    static size_t slotOf(std::string_view raw)
    {
        quint64 head = 0, tail = 0;
        const size_t n = std::min<size_t>(raw.size(), 8);
        std::memcpy(&head, raw.data(), n);
        std::memcpy(&tail, raw.data() + raw.size() - n, n);
        return ((head * 31 + tail + raw.size()) * 0x9E3779B97F4A7C15ull) >> 54; // the top ten bits
    }

    static QString unescaped(std::string_view raw)
    {
        qsizetype bad = 0;
        std::optional<QString> text = jsonString(raw, &bad);
        if (!text)
            throw NotJson{simdjson::STRING_ERROR, raw.data() + bad};
        return *std::move(text);
    }

    std::array<Slot, 1024> cache;
};

// Where a value stands in the document: a chain of steps up to the top, written out as a
// path (questions[3].info.title) only when something there is wrong. Every step carries the
// read's Texts.
class Where {
public:
    explicit Where(Texts& texts) : made(&texts) {}

    Where key(const char* name) const { return Where(this, name, nullptr, -1); }
    // name lives as long as the step.
    Where mapKey(const QString& name) const { return Where(this, nullptr, &name, -1); }
    Where index(qsizetype i) const { return Where(this, nullptr, nullptr, i); }
    // How many containers hold the value.
    int depth() const { return levels; }
    Texts& texts() const { return *made; }

    [[noreturn]] void fail(const QString& what) const
    {
        const QString at = path();
        throw Fault{(at.isEmpty() ? QStringLiteral("the document") : at) + QStringLiteral(": ") + what};
    }
    [[noreturn]] void expected(const char* wanted, Type found) const
    {
        fail(QStringLiteral("expected ") + QLatin1String(wanted) + QStringLiteral(", found ") + kindOf(found));
    }

private:
    Where(const Where* parent, const char* name, const QString* entry, qsizetype i)
        : up(parent), name(name), entry(entry), i(i), levels(parent->levels + 1), made(parent->made)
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
        return before + QLatin1Char('[') + quoted(*entry) + QLatin1Char(']');
    }

    const Where* up = nullptr;
    const char* name = nullptr;
    const QString* entry = nullptr; // a step is made and dropped for every value: no copies
    qsizetype i = -1;
    int levels = 0;
    Texts* made;
};

void expect(Value& value, Type wanted, const char* name, const Where& where)
{
    const Type found = typeOf(value);
    if (found != wanted)
        where.expected(name, found);
}

// Whether a value is null; a word that starts like null and is not is no JSON.
bool isNull(Value& value)
{
    if (typeOf(value) != Type::null)
        return false;
    if (!take(value.is_null(), startOf(value)))
        throw NotJson{simdjson::INCORRECT_TYPE, startOf(value)};
    return true;
}

// Walks a value that no record reads: whatever it holds must still be JSON.
void pass(Value value, int depth)
{
    const Type type = typeOf(value);
    if ((type == Type::array || type == Type::object) && depth >= deepest)
        throw NotJson{simdjson::DEPTH_ERROR, startOf(value)};
    switch (type) {
    case Type::array:
        for (auto element : take(value.get_array()))
            pass(take(std::move(element)), depth + 1);
        return;
    case Type::object:
        for (auto member : take(value.get_object())) {
            json::field field = take(std::move(member));
            take(field.unescaped_key());
            pass(field.value(), depth + 1);
        }
        return;
    case Type::number: take(value.get_double(), startOf(value)); return;
    case Type::string: take(value.get_string(), startOf(value)); return;
    case Type::boolean: take(value.get_bool(), startOf(value)); return;
    case Type::null: isNull(value); return;
    }
    Q_UNREACHABLE();
}

// --- Values --------------------------------------------------------------------------------
// Each kind of field has its readInto; a field read twice (a key written twice) keeps the last.

// The token of a string value, quotes and all. Stepping past it is what tells a string; the
// type is asked only when that fails, to name what stands there instead.
std::string_view stringToken(Value& value, const Where& where)
{
    const std::string_view token = value.raw_json_token();
    json::raw_json_string raw;
    if (const simdjson::error_code error = value.get_raw_json_string().get(raw)) {
        expect(value, Type::string, "a string", where);
        throw NotJson{error, token.data()};
    }
    return token;
}

void readInto(QString& text, Value value, const Where& where)
{
    text = where.texts().shared(stringToken(value, where));
}

void readOwn(QString& text, Value value, const Where& where)
{
    text = where.texts().own(stringToken(value, where));
}

// A whole number that fits 64 bits. JSON does not tell 9 from 9.0, so both are read as 9.
void readInto(qint64& number, Value value, const Where& where)
{
    expect(value, Type::number, "an integer", where);
    switch (take(value.get_number_type(), startOf(value))) {
    case json::number_type::signed_integer:
        if (int64_t read; value.get_int64().get(read) == simdjson::SUCCESS) {
            number = read;
            return;
        }
        break; // below the least 64-bit integer
    case json::number_type::unsigned_integer: break;
    case json::number_type::floating_point_number: {
        const double read = take(value.get_double(), startOf(value));
        if (std::trunc(read) != read)
            where.fail(QStringLiteral("expected an integer, found a number with a fraction"));
        if (read >= -0x1p63 && read < 0x1p63) {
            number = qint64(read);
            return;
        }
        break;
    }
    }
    where.fail(QStringLiteral("expected an integer, found a number beyond 64 bits"));
}

template <typename T>
void readInto(std::optional<T>& field, Value value, const Where& where)
{
    readInto(field.emplace(), value, where);
}

template <typename T>
void readInto(QList<T>& items, Value value, const Where& where)
{
    expect(value, Type::array, "an array", where);
    items.clear();
    qsizetype i = 0;
    for (auto element : take(value.get_array()))
        readInto(items.emplace_back(), take(std::move(element)), where.index(i++));
}

// An object used as a map from its keys; a key written twice keeps its last value.
template <typename T>
void readInto(QHash<QString, T>& entries, Value value, const Where& where)
{
    expect(value, Type::object, "an object", where);
    entries.clear();
    for (auto member : take(value.get_object())) {
        json::field field = take(std::move(member));
        const std::string_view key = take(field.unescaped_key());
        const QString id = QString::fromUtf8(key.data(), qsizetype(key.size()));
        readInto(entries[id], field.value(), where.mapKey(id));
    }
}

// --- Keys of an object -------------------------------------------------------------------

// The keys one record reads from an object, each bound to the field it fills. read() walks
// the object once, in the file's order: a bound key fills its field (null empties an optional
// one), and every other key is passed over. Then the first required key that never came is
// reported.
class Members {
public:
    Members(Value value, const Where& where) : at(where)
    {
        expect(value, Type::object, "an object", where);
        object = take(value.get_object());
    }
    Members(json::object object, const Where& where) : object(object), at(where) {}

    template <typename T>
    Members& required(const char* key, T& field)
    {
        return bind(key, field, true);
    }
    // A text that no other record repeats.
    Members& requiredOwn(const char* key, QString& field)
    {
        return bind(key, field, true, [](void* to, Value value, const Where& where) {
            readOwn(*static_cast<QString*>(to), value, where);
        });
    }
    template <typename T>
    Members& optional(const char* key, T& field)
    {
        return bind(key, field, false);
    }

    void read()
    {
        for (auto member : object) {
            json::field field = take(std::move(member));
            Binding* bound = find(field);
            if (!bound) {
                pass(field.value(), at.depth() + 1);
                continue;
            }
            bound->met = true;
            if (!bound->required && isNull(field.value()))
                bound->empty(bound->field);
            else
                bound->fill(bound->field, field.value(), at.key(bound->key.data()));
        }
        for (const Binding& binding : bindings)
            if (binding.required && !binding.met)
                at.key(binding.key.data()).fail(QStringLiteral("required, but missing"));
    }

private:
    using Fill = void (*)(void* field, Value value, const Where& where);

    struct Binding {
        std::string_view key; // a literal, so key.data() ends in a zero
        bool required = false;
        bool met = false;
        void* field = nullptr;
        Fill fill = nullptr;
        void (*empty)(void* field) = nullptr;
    };

    template <typename T>
    Members& bind(const char* key, T& field, bool required,
                  Fill fill = [](void* to, Value value, const Where& where) { readInto(*static_cast<T*>(to), value, where); })
    {
        bindings.append({key, required, false, &field, fill, [](void* to) { *static_cast<T*>(to) = T(); }});
        return *this;
    }

    // The binding of a member's key. Keys are compared as written, starting after the key
    // last met, since a file lists them in one order; only a key that matches none that way
    // is unescaped (it may spell a bound key with escapes) and compared again.
    Binding* find(json::field& field)
    {
        const json::raw_json_string raw = field.key();
        const qsizetype count = bindings.size();
        for (qsizetype n = 0, i = next; n < count; ++n, ++i) {
            if (i == count)
                i = 0;
            if (raw.unsafe_is_equal(bindings[i].key)) {
                next = i + 1;
                return &bindings[i];
            }
        }
        const std::string_view key = take(field.unescaped_key());
        for (Binding& binding : bindings)
            if (binding.key == key)
                return &binding;
        return nullptr;
    }

    json::object object;
    const Where& at;
    // Room for the keys of the largest record without a heap allocation; more still fit.
    QVarLengthArray<Binding, 16> bindings;
    qsizetype next = 0;
};

// --- Records -------------------------------------------------------------------------------

void readInto(Bank::Map::TopicInfo& topic, Value value, const Where& where)
{
    Members(value, where).required("id", topic.id).required("name", topic.name).read();
}

void readInto(Bank::Map::GroupInfo& group, Value value, const Where& where)
{
    Members(value, where).required("id", group.id).required("name", group.name).required("topics", group.topics).read();
}

void readInto(Bank::CourseLesson& lesson, Value value, const Where& where)
{
    Members(value, where)
        .required("id", lesson.id)
        .required("number", lesson.number)
        .optional("mapNumber", lesson.mapNumber)
        .required("title", lesson.title)
        .required("section", lesson.section)
        .required("sectionNumber", lesson.sectionNumber)
        .required("sectionLabel", lesson.sectionLabel)
        .read();
}

void readInto(Question::Info& info, Value value, const Where& where)
{
    Members(value, where)
        .required("lesson", info.lesson)
        .optional("lessonId", info.lessonId)
        .required("lessonTitle", info.lessonTitle)
        .optional("mapNumber", info.mapNumber)
        .requiredOwn("title", info.title)
        .required("prompt", info.prompt)
        .optional("isolation", info.isolation)
        .optional("swift", info.swift)
        .optional("topic", info.topic)
        .optional("difficulty", info.difficulty)
        .optional("file", info.file)
        .optional("xcodeHead", info.xcodeHead)
        .optional("xcodeTests", info.xcodeTests)
        .read();
}

void readInto(Question::Record& record, Value value, const Where& where)
{
    Members(value, where)
        .requiredOwn("id", record.id)
        .required("info", record.info)
        .required("starter", record.starter)
        .required("answer", record.answer)
        .optional("checks", record.checks)
        .read();
}

// Each question becomes a Question as soon as its record is read, so that no list of records
// is built only to be turned into questions after.
void readInto(QList<Question>& questions, Value value, const Where& where)
{
    expect(value, Type::array, "an array", where);
    questions.clear();
    qsizetype i = 0;
    for (auto element : take(value.get_array())) {
        Question::Record record;
        readInto(record, take(std::move(element)), where.index(i++));
        questions.emplaceBack(std::move(record));
    }
}

void readInto(Bank::LeetCode& problem, Value value, const Where& where)
{
    Members(value, where)
        .required("number", problem.number)
        .required("title", problem.title)
        .required("level", problem.level)
        .optional("question", problem.question)
        .optional("topics", problem.topics)
        .read();
}

void readInto(Bank::LeetCodeSection& section, Value value, const Where& where)
{
    Members(value, where).required("section", section.section).required("problems", section.problems).read();
}

void readInto(Bank::LeetCodeTag& tag, Value value, const Where& where)
{
    Members(value, where).required("number", tag.number).required("level", tag.level).read();
}

void readInto(Bank::Track::Lesson& lesson, Value value, const Where& where)
{
    Members(value, where)
        .required("id", lesson.id)
        .required("kind", lesson.kind)
        .optional("number", lesson.number)
        .required("name", lesson.name)
        .required("why", lesson.why)
        .required("standsOn", lesson.standsOn)
        .required("steps", lesson.steps)
        .read();
}

void readInto(Bank::Track& track, Value value, const Where& where)
{
    Members(value, where)
        .required("number", track.number)
        .required("question", track.question)
        .required("title", track.title)
        .required("says", track.says)
        .required("lessons", track.lessons)
        .optional("nested", track.nested)
        .read();
}

// The whole document, which must be an object and nothing after it.
Bank::Site readSite(json::document& document)
{
    Texts texts;
    const Where top(texts);
    const Type type = take(document.type());
    if (type != Type::object && type != Type::array)
        throw NotJson{simdjson::SCALAR_DOCUMENT_AS_VALUE};
    if (type != Type::object)
        top.expected("an object", type);
    Bank::Site site;
    Members(take(document.get_object()), top)
        .required("groups", site.groups)
        .optional("course", site.course)
        .required("questions", site.questions)
        .optional("leetcode", site.leetcode)
        .optional("tracks", site.tracks)
        .optional("leetcodeOf", site.leetcodeOf)
        .read();
    if (const char* after = nullptr; document.current_location().get(after) == simdjson::SUCCESS)
        throw NotJson{simdjson::TRAILING_CONTENT, after};
    return site;
}

// --- Text that is not JSON -----------------------------------------------------------------

// Qt's account of what makes data not JSON, and where; none when Qt reads it as JSON.
std::optional<QString> qtSyntaxFault(const QByteArray& data)
{
    QJsonParseError bad;
    QJsonDocument::fromJson(data, &bad);
    if (bad.error == QJsonParseError::NoError)
        return std::nullopt;
    return bad.errorString() + QStringLiteral(" at byte ") + QString::number(bad.offset);
}

// Where a string first breaks a rule of JSON that Qt's parser overlooks (a control character
// written raw, an escape JSON does not have, half a surrogate pair), and how.
std::optional<std::pair<qsizetype, QString>> stringFault(const QByteArray& data)
{
    qsizetype opened = -1; // where the string being walked starts, or -1 outside strings
    for (qsizetype i = 0; i < data.size(); ++i) {
        const uchar c = uchar(data[i]);
        if (opened < 0) {
            if (c == '"')
                opened = i + 1;
        } else if (c == '\\') {
            ++i;
        } else if (c < 0x20) {
            return std::pair(i, QStringLiteral("unescaped control character in a string"));
        } else if (c == '"') {
            qsizetype bad = 0;
            if (!jsonString(std::string_view(data.constData() + opened, size_t(i - opened)), &bad)) {
                const bool surrogate = data.at(opened + bad + 1) == 'u';
                return std::pair(opened + bad, surrogate ? QStringLiteral("unpaired surrogate in a string")
                                                         : QStringLiteral("illegal escape sequence"));
            }
            opened = -1;
        }
    }
    return std::nullopt;
}

// The few faults in the text that simdjson refuses and Qt lets through, named in Qt's
// manner; at is where in data, when known.
QString syntaxFault(const QByteArray& data, simdjson::error_code fault, std::optional<qsizetype> at)
{
    if (const auto found = stringFault(data))
        return found->second + QStringLiteral(" at byte ") + QString::number(found->first);
    QString what;
    switch (fault) {
    case simdjson::TAPE_ERROR:
    case simdjson::INCORRECT_TYPE: what = QStringLiteral("illegal value"); break;
    case simdjson::NUMBER_ERROR: what = QStringLiteral("illegal number"); break;
    case simdjson::DEPTH_ERROR: what = QStringLiteral("too deeply nested document"); break;
    default: what = QString::fromUtf8(simdjson::error_message(fault)); break;
    }
    return what + QStringLiteral(" at byte ") + QString::number(at.value_or(data.size()));
}

// The parser reads a little past the end of the text; a QByteArray with that much room
// beyond its size is read in place, any other is copied once.
simdjson::padded_string_view padded(const QByteArray& data, simdjson::padded_string& copy)
{
    if (data.capacity() - data.size() >= qsizetype(simdjson::SIMDJSON_PADDING))
        return simdjson::padded_string_view(data.constData(), size_t(data.size()), size_t(data.capacity()));
    copy = simdjson::padded_string(data.constData(), size_t(data.size()));
    return copy;
}

} // namespace

std::optional<Bank> Bank::decode(const QByteArray& data, QString* error)
{
    simdjson::padded_string copy;
    const simdjson::padded_string_view text = padded(data, copy);
    Site read;
    // Faults in the text are named before faults in what it says, as a reader of the whole
    // text first would name them.
    try {
        json::parser parser;
        json::document document = take(parser.iterate(text));
        read = readSite(document);
    } catch (const NotJson& fault) {
        if (error) {
            const auto at = fault.at ? std::optional<qsizetype>(fault.at - text.data()) : std::nullopt;
            *error = QStringLiteral("not JSON: ") + qtSyntaxFault(data).value_or(syntaxFault(data, fault.error, at));
        }
        return std::nullopt;
    } catch (const Fault& fault) {
        if (error) {
            const std::optional<QString> syntax = qtSyntaxFault(data);
            *error = syntax ? QStringLiteral("not JSON: ") + *syntax : fault.message;
        }
        return std::nullopt;
    }
    return make(read.groups, read.course, read.questions, read.leetcode, read.tracks, read.leetcodeOf);
}

std::optional<Bank> Bank::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    if (file.isSequential())
        return decode(file.readAll(), error);
    // Zeroed room after the text for the parser, so that decode reads it in place.
    QByteArray bytes(file.size() + qsizetype(simdjson::SIMDJSON_PADDING), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), file.size());
    if (got < 0) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    std::memset(bytes.data() + got, 0, simdjson::SIMDJSON_PADDING);
    bytes.truncate(got);
    return decode(bytes, error);
}
