// Turns the course sources into one questions file. Every reference between the sources
// (a question's lesson and topic, a problem's question, a track's steps) is checked here,
// because the bank itself would quietly drop or re-home what does not fit.

#include "assemble.h"

#include "bank/bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// Thrown on the first fault; caught once, in assembleCourse.
struct Fault {
    // Holds the failing source's path, then ": ", then what is wrong, as Source::fail builds it.
    QString message;
};

// Builds a place such as at("sections", 2) → "sections[2]".
QString at(const QString& list, qsizetype index)
{
    return list + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

// One source file: its path as shown in messages, and its JSON once read.
class Source {
public:
    // The root and the relative name are kept apart; path() joins them both to open the file and
    // to name it in messages.
    Source(const QDir& root, const QString& relative) : root(root), name(relative) {}

    QString path() const { return root.filePath(name); }

    // Never returns: it throws to the single catch in assembleCourse, so reading stops at the
    // first fault.
    [[noreturn]] void fail(const QString& what) const { throw Fault{path() + QStringLiteral(": ") + what}; }

    // Reads the file afresh on each call. A missing file and an unreadable one fail with different
    // messages.
    QByteArray bytes() const
    {
        QFile file(path());
        if (!file.exists())
            fail(QStringLiteral("missing"));
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot be read: ") + file.errorString());
        return file.readAll();
    }

    // Decodes the file's bytes as UTF-8.
    QString text() const { return QString::fromUtf8(bytes()); }

    // A parse error names the byte offset. A valid document that is not an object, such as a
    // top-level array, fails as well.
    QJsonObject object() const
    {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(bytes(), &parse);
        if (parse.error != QJsonParseError::NoError)
            fail(QStringLiteral("not JSON: ") + parse.errorString() + QStringLiteral(" at byte ")
                 + QString::number(parse.offset));
        if (!document.isObject())
            fail(QStringLiteral("the document is not an object"));
        return document.object();
    }

    // Any non-string value fails, including an absent key or null, and the message names the place
    // and the key.
    QString string(const QJsonObject& object, const QString& key, const QString& where) const
    {
        const QJsonValue value = object.value(key);
        if (!value.isString())
            fail(where + QStringLiteral(": \"") + key + QStringLiteral("\" must be a string"));
        return value.toString();
    }

    // An absent or null key gives nullopt; any other value must be a string, or string() fails.
    std::optional<QString> optionalString(const QJsonObject& object, const QString& key,
                                          const QString& where) const
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return string(object, key, where);
    }

    // Accepts only a number with no fraction. For example, 3.0 gives 3 and 3.5 fails, as does a
    // string "3".
    qint64 integer(const QJsonObject& object, const QString& key, const QString& where) const
    {
        const QJsonValue value = object.value(key);
        const double number = value.toDouble();
        if (!value.isDouble() || number != double(qint64(number)))
            fail(where + QStringLiteral(": \"") + key + QStringLiteral("\" must be a whole number"));
        return qint64(number);
    }

    // Gives the array at key, and fails when the value is anything else, absent included.
    QJsonArray array(const QJsonObject& object, const QString& key, const QString& where) const
    {
        const QJsonValue value = object.value(key);
        if (!value.isArray())
            fail(where + QStringLiteral(": \"") + key + QStringLiteral("\" must be an array"));
        return value.toArray();
    }

    // Each array item must be an object; the fault names the item's own place.
    QJsonObject element(const QJsonArray& array, qsizetype index, const QString& where) const
    {
        if (!array.at(index).isObject())
            fail(where + QStringLiteral(" must be an object"));
        return array.at(index).toObject();
    }

    // Visits every object of the array at key, with its place in the file: "sections[2]", or
    // under a place, "sections[2].lessons[0]". `where` names the parent in a fault of the array.
    template <typename Visit>
    void each(const QJsonObject& parent, const QString& key, const QString& where, const QString& under,
              Visit visit) const
    {
        // The array fault names where, the parent, while each item's fault names its own place. A
        // top-level call passes an empty under, giving "groups[0]"; a nested call passes the
        // parent's place, giving "groups[0].topics[1]".
        const QJsonArray items = array(parent, key, where);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString place = under.isEmpty() ? at(key, i) : under + QLatin1Char('.') + at(key, i);
            visit(element(items, i, place), place);
        }
    }

private:
    // Both are used only to build the path in path().
    QDir root;
    QString name;
};

// --- map.json ---------------------------------------------------------------------------

struct Map {
    QJsonArray groups;
    QSet<QString> topics;
};

// Topic ids must be unique across the whole map, not only within a group. Each group's topics are
// collected first, keeping only id and name, and the group entry is then appended with them.
Map readMap(const QDir& root)
{
    const Source source(root, QStringLiteral("map.json"));
    Map map;
    source.each(source.object(), QStringLiteral("groups"), QStringLiteral("the map"), {},
                [&](const QJsonObject& group, const QString& where) {
        QJsonArray topics;
        source.each(group, QStringLiteral("topics"), where, where, [&](const QJsonObject& topic, const QString& place) {
            const QString id = source.string(topic, QStringLiteral("id"), place);
            if (map.topics.contains(id))
                source.fail(place + QStringLiteral(": the topic \"") + id + QStringLiteral("\" is on the map twice"));
            map.topics.insert(id);
            topics.append(QJsonObject{{QStringLiteral("id"), id},
                                      {QStringLiteral("name"), source.string(topic, QStringLiteral("name"), place)}});
        });
        map.groups.append(QJsonObject{{QStringLiteral("id"), source.string(group, QStringLiteral("id"), where)},
                                      {QStringLiteral("name"), source.string(group, QStringLiteral("name"), where)},
                                      {QStringLiteral("topics"), topics}});
    });
    return map;
}

// --- lessons.json -----------------------------------------------------------------------

struct Lesson {
    // mapNumber is optional. When present it is copied into the lesson's course entry and into the
    // info of every question in that lesson.
    QString id;
    qint64 number = 0;
    std::optional<QString> mapNumber;
    QString title;
};

// The course as read from lessons.json: the flat list of lessons written to the output file, and
// each lesson kept under its id for the question checks.
struct Course {
    QJsonArray lessons; // the file's "course": one entry per lesson, section fields repeated
    // Lesson id to lesson. readQuestion looks up a question's lesson here for its number and
    // title.
    QHash<QString, Lesson> byId;
};

// Sections are flattened into one list of lessons. Each entry repeats its section's id, number and
// label. Lesson ids must be unique across all sections.
Course readCourse(const QDir& root)
{
    const Source source(root, QStringLiteral("lessons.json"));
    Course course;
    source.each(source.object(), QStringLiteral("sections"), QStringLiteral("the course"), {},
                [&](const QJsonObject& section, const QString& where) {
        const QString sectionId = source.string(section, QStringLiteral("id"), where);
        const qint64 sectionNumber = source.integer(section, QStringLiteral("number"), where);
        const QString label = source.string(section, QStringLiteral("label"), where);
        source.each(section, QStringLiteral("lessons"), where, where, [&](const QJsonObject& read, const QString& place) {
            Lesson lesson{source.string(read, QStringLiteral("id"), place),
                          source.integer(read, QStringLiteral("number"), place),
                          source.optionalString(read, QStringLiteral("mapNumber"), place),
                          source.string(read, QStringLiteral("title"), place)};
            if (course.byId.contains(lesson.id))
                source.fail(place + QStringLiteral(": the lesson \"") + lesson.id + QStringLiteral("\" is listed twice"));
            QJsonObject entry{{QStringLiteral("id"), lesson.id},
                              {QStringLiteral("number"), lesson.number},
                              {QStringLiteral("title"), lesson.title},
                              {QStringLiteral("section"), sectionId},
                              {QStringLiteral("sectionNumber"), sectionNumber},
                              {QStringLiteral("sectionLabel"), label}};
            if (lesson.mapNumber)
                entry.insert(QStringLiteral("mapNumber"), *lesson.mapNumber);
            course.lessons.append(entry);
            course.byId.insert(lesson.id, lesson);
        });
    });
    return course;
}

// --- questions/<id>/ --------------------------------------------------------------------

struct Question {
    // lessonNumber is the sort key in readQuestions, and entry is the object written to the output
    // file.
    QString folder;
    qint64 lessonNumber = 0;
    QJsonObject entry;
    QList<KnownWrong> knownWrong;
};

// The Swift files of the question's wrong/ folder, by name; none when it has no such folder.
QList<KnownWrong> readKnownWrong(const QDir& root, const QString& base)
{
    // Paths are relative to root, in the form "questions/<folder>/wrong/<name>.swift", and are
    // listed in name order. A folder with no wrong/ directory lists nothing.
    const QString folder = base + QStringLiteral("wrong/");
    QList<KnownWrong> found;
    for (const QString& name : QDir(root.filePath(folder)).entryList({QStringLiteral("*.swift")}, QDir::Files, QDir::Name))
        found.append(KnownWrong{folder + name, Source(root, folder + name).text()});
    return found;
}

// The question's lesson must be in lessons.json and its topic on the map, and its difficulty must
// be "easy" or "medium". prompt.md, starter.swift, answer.swift and checks.swift must all exist,
// or the read fails.
Question readQuestion(const QDir& root, const QString& folder, const Map& map, const Course& course)
{
    const QString base = QStringLiteral("questions/") + folder + QLatin1Char('/');
    const Source meta(root, base + QStringLiteral("meta.json"));
    const QJsonObject read = meta.object();
    const QString where = QStringLiteral("the question");

    const QString lessonId = meta.string(read, QStringLiteral("lesson"), where);
    const auto lesson = course.byId.constFind(lessonId);
    if (lesson == course.byId.cend())
        meta.fail(QStringLiteral("the lesson \"") + lessonId + QStringLiteral("\" is not in lessons.json"));
    const QString topic = meta.string(read, QStringLiteral("topic"), where);
    if (!map.topics.contains(topic))
        meta.fail(QStringLiteral("the topic \"") + topic + QStringLiteral("\" is not on the map (map.json)"));
    const QString difficulty = meta.string(read, QStringLiteral("difficulty"), where);
    if (difficulty != QLatin1String("easy") && difficulty != QLatin1String("medium"))
        meta.fail(QStringLiteral("\"difficulty\" must be \"easy\" or \"medium\", not \"") + difficulty + QLatin1Char('"'));

    QJsonObject info{{QStringLiteral("lesson"), lesson->number},
                     {QStringLiteral("lessonId"), lessonId},
                     {QStringLiteral("lessonTitle"), lesson->title},
                     {QStringLiteral("title"), meta.string(read, QStringLiteral("title"), where)},
                     {QStringLiteral("prompt"), Source(root, base + QStringLiteral("prompt.md")).text()},
                     {QStringLiteral("topic"), topic},
                     {QStringLiteral("difficulty"), difficulty},
                     {QStringLiteral("file"), meta.string(read, QStringLiteral("file"), where)}};
    if (lesson->mapNumber)
        info.insert(QStringLiteral("mapNumber"), *lesson->mapNumber);
    // Each of these optional keys is copied into info only when present, and must be a string when
    // present.
    for (const char* key : {"isolation", "swift", "xcodeHead", "xcodeTests"}) {
        const QString name = QString::fromLatin1(key);
        if (const auto value = meta.optionalString(read, name, where))
            info.insert(name, *value);
    }

    const QJsonObject entry{{QStringLiteral("id"), meta.string(read, QStringLiteral("id"), where)},
                            {QStringLiteral("info"), info},
                            {QStringLiteral("starter"), Source(root, base + QStringLiteral("starter.swift")).text()},
                            {QStringLiteral("answer"), Source(root, base + QStringLiteral("answer.swift")).text()},
                            {QStringLiteral("checks"), Source(root, base + QStringLiteral("checks.swift")).text()}};
    // The knownWrong files are read from the same question folder as meta.json.
    return Question{folder, lesson->number, entry, readKnownWrong(root, base)};
}

// Questions in course order: lesson by lesson, and by folder name within a lesson.
QJsonArray readQuestions(const QDir& root, const Map& map, const Course& course, QSet<QString>* ids,
                         QHash<QString, QList<KnownWrong>>* knownWrong)
{
    // Question folders are read in name order. A duplicate id fails, naming both meta files. A
    // stable sort by lesson number keeps name order within each lesson: folders a (lesson 2), b
    // (lesson 1), c (lesson 2) come out as b, a, c.
    const QDir folder(root.filePath(QStringLiteral("questions")));
    if (!folder.exists())
        Source(root, QStringLiteral("questions")).fail(QStringLiteral("missing"));
    QList<Question> questions;
    QHash<QString, QString> metaOf;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Question question = readQuestion(root, name, map, course);
        const QString id = question.entry.value(QStringLiteral("id")).toString();
        const QString meta = QStringLiteral("questions/") + name + QStringLiteral("/meta.json");
        if (metaOf.contains(id))
            Source(root, meta).fail(QStringLiteral("the id \"") + id + QStringLiteral("\" is already the id of ")
                                    + metaOf.value(id));
        metaOf.insert(id, meta);
        // Only questions that have wrong files get an entry in knownWrong.
        if (!question.knownWrong.isEmpty())
            knownWrong->insert(id, question.knownWrong);
        questions.append(question);
    }
    std::stable_sort(questions.begin(), questions.end(),
                     [](const Question& a, const Question& b) { return a.lessonNumber < b.lessonNumber; });
    QJsonArray entries;
    for (const Question& question : questions)
        entries.append(question.entry);
    *ids = QSet<QString>(metaOf.keyBegin(), metaOf.keyEnd());
    return entries;
}

// --- leetcode.json ----------------------------------------------------------------------

struct LeetCode {
    QJsonArray sections;
    QJsonObject leetcodeOf; // question id -> {number, level}
    // Counts every problem, whether or not a question stands for it.
    qsizetype problems = 0;
};

// A problem's question is optional. When given, it must be a known question id, and no two
// problems may name the same question. leetcodeOf records the number and level of each linked
// problem under the question's id.
LeetCode readLeetCode(const QDir& root, const QSet<QString>& ids)
{
    const Source source(root, QStringLiteral("leetcode.json"));
    LeetCode leetcode;
    source.each(source.object(), QStringLiteral("sections"), QStringLiteral("the LeetCode 75"), {},
                [&](const QJsonObject& section, const QString& where) {
        QJsonArray problems;
        source.each(section, QStringLiteral("problems"), where, where, [&](const QJsonObject& problem, const QString& place) {
            const qint64 number = source.integer(problem, QStringLiteral("number"), place);
            const QString level = source.string(problem, QStringLiteral("level"), place);
            QJsonObject entry{{QStringLiteral("number"), number},
                              {QStringLiteral("title"), source.string(problem, QStringLiteral("title"), place)},
                              {QStringLiteral("level"), level}};
            // topics is optional, but when present it must be an array with only strings in it.
            if (problem.contains(QStringLiteral("topics"))) {
                const QJsonArray topics = source.array(problem, QStringLiteral("topics"), place);
                for (const QJsonValue& topic : topics)
                    if (!topic.isString())
                        source.fail(place + QStringLiteral(": every topic must be a string"));
                entry.insert(QStringLiteral("topics"), topics);
            }
            if (const auto question = source.optionalString(problem, QStringLiteral("question"), place)) {
                if (!ids.contains(*question))
                    source.fail(place + QStringLiteral(": \"") + *question + QStringLiteral("\" is no question"));
                if (leetcode.leetcodeOf.contains(*question))
                    source.fail(place + QStringLiteral(": \"") + *question
                                + QStringLiteral("\" already stands for another problem"));
                entry.insert(QStringLiteral("question"), *question);
                leetcode.leetcodeOf.insert(*question, QJsonObject{{QStringLiteral("number"), number},
                                                                  {QStringLiteral("level"), level}});
            }
            problems.append(entry);
            ++leetcode.problems;
        });
        leetcode.sections.append(QJsonObject{{QStringLiteral("section"), source.string(section, QStringLiteral("section"), where)},
                                             {QStringLiteral("problems"), problems}});
    });
    return leetcode;
}

// --- tracks.json ------------------------------------------------------------------------

QJsonObject readTrack(const Source& source, const QJsonObject& track, const QString& where,
                      const QSet<QString>& ids)
{
    // The track's top question must be a known id.
    const QString top = source.string(track, QStringLiteral("question"), where);
    if (!ids.contains(top))
        source.fail(where + QStringLiteral(": the top \"") + top + QStringLiteral("\" is no question"));
    // Every lesson's id first: a lesson may stand on one listed after it.
    QList<std::pair<QJsonObject, QString>> read;
    QSet<QString> lessonIds;
    source.each(track, QStringLiteral("lessons"), where, where, [&](const QJsonObject& lesson, const QString& place) {
        lessonIds.insert(source.string(lesson, QStringLiteral("id"), place));
        read.append({lesson, place});
    });

    QJsonArray lessons;
    // In the second pass every id is known, so each standsOn entry must name a lesson of this same
    // track, and each step must name a question.
    for (const auto& [lesson, place] : std::as_const(read)) {
        const QJsonArray standsOn = source.array(lesson, QStringLiteral("standsOn"), place);
        for (const QJsonValue& below : standsOn)
            if (!lessonIds.contains(below.toString()))
                source.fail(place + QStringLiteral(": it stands on \"") + below.toString()
                            + QStringLiteral("\", which is no lesson of the track"));
        const QJsonArray steps = source.array(lesson, QStringLiteral("steps"), place);
        for (const QJsonValue& step : steps)
            if (!ids.contains(step.toString()))
                source.fail(place + QStringLiteral(": the step \"") + step.toString() + QStringLiteral("\" is no question"));
        QJsonObject entry{{QStringLiteral("id"), source.string(lesson, QStringLiteral("id"), place)},
                          {QStringLiteral("kind"), source.string(lesson, QStringLiteral("kind"), place)},
                          {QStringLiteral("name"), source.string(lesson, QStringLiteral("name"), place)},
                          {QStringLiteral("why"), source.string(lesson, QStringLiteral("why"), place)},
                          {QStringLiteral("standsOn"), standsOn},
                          {QStringLiteral("steps"), steps}};
        if (const auto number = source.optionalString(lesson, QStringLiteral("number"), place))
            entry.insert(QStringLiteral("number"), *number);
        lessons.append(entry);
    }

    // The track's number, title and says are read only after all of its lessons have passed their
    // checks.
    QJsonObject entry{{QStringLiteral("number"), source.integer(track, QStringLiteral("number"), where)},
                      {QStringLiteral("question"), top},
                      {QStringLiteral("title"), source.string(track, QStringLiteral("title"), where)},
                      {QStringLiteral("says"), source.string(track, QStringLiteral("says"), where)},
                      {QStringLiteral("lessons"), lessons}};
    // Every key of nested must be a question id and every value a number.
    if (track.contains(QStringLiteral("nested"))) {
        const QJsonObject nested = track.value(QStringLiteral("nested")).toObject();
        for (auto it = nested.begin(); it != nested.end(); ++it)
            if (!ids.contains(it.key()) || !it.value().isDouble())
                source.fail(where + QStringLiteral(": \"nested\" must map steps to LeetCode numbers"));
        entry.insert(QStringLiteral("nested"), nested);
    }
    return entry;
}

// Tracks are written in file order; each is checked and built by readTrack.
QJsonArray readTracks(const QDir& root, const QSet<QString>& ids)
{
    const Source source(root, QStringLiteral("tracks.json"));
    QJsonArray tracks;
    source.each(source.object(), QStringLiteral("tracks"), QStringLiteral("the tracks"), {},
                [&](const QJsonObject& track, const QString& where) { tracks.append(readTrack(source, track, where, ids)); });
    return tracks;
}

} // namespace

// The map and the course are read first, because questions are checked against them. readQuestions
// fills ids and made.knownWrong before the LeetCode and track reads use ids. On the first fault
// the message goes to error, if one is given, and the result is nullopt.
std::optional<AssembledCourse> assembleCourse(const QString& folder, QString* error)
{
    const QDir root(folder);
    try {
        const Map map = readMap(root);
        const Course course = readCourse(root);
        QSet<QString> ids;
        AssembledCourse made;
        const QJsonArray questions = readQuestions(root, map, course, &ids, &made.knownWrong);
        const LeetCode leetcode = readLeetCode(root, ids);
        const QJsonArray tracks = readTracks(root, ids);

        const QJsonObject file{{QStringLiteral("groups"), map.groups},
                               {QStringLiteral("course"), course.lessons},
                               {QStringLiteral("questions"), questions},
                               {QStringLiteral("leetcode"), leetcode.sections},
                               {QStringLiteral("tracks"), tracks},
                               {QStringLiteral("leetcodeOf"), leetcode.leetcodeOf}};
        made.file = QJsonDocument(file).toJson(QJsonDocument::Indented);

        // The file must read back as a bank holding everything that went in.
        QString reason;
        const std::optional<Bank> bank = Bank::decode(made.file, &reason);
        if (!bank)
            throw Fault{QStringLiteral("the questions file made from ") + root.path()
                        + QStringLiteral(" does not read back: ") + reason};
        // Reading back must yield as many questions and tracks as went in; fewer means the bank
        // dropped some.
        if (bank->questions.size() != questions.size() || bank->tracks.size() != tracks.size())
            throw Fault{QStringLiteral("the questions file made from ") + root.path()
                        + QStringLiteral(" reads back with parts missing")};
        made.counts = CourseCounts{bank->questions.size(), course.lessons.size(), bank->sections.size(),
                                   bank->groups.size(), leetcode.problems, leetcode.leetcodeOf.size(),
                                   bank->tracks.size()};
        return made;
    } catch (const Fault& fault) {
        if (error)
            *error = fault.message;
        return std::nullopt;
    }
}
