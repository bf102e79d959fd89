// Assembling the bank: topics and groups from the map, sections and lessons from the course,
// the cleaned LeetCode 75 and tracks, and every lookup. The first entry with an id wins.

#include "bank.h"

#include <algorithm>
#include <limits>

namespace {

const QString other = QStringLiteral("other");

// Inserts only when the key is new, so the first entry in list order is the one kept.
template <typename K, typename V>
void keepFirst(QHash<K, V>& hash, const K& key, const V& value)
{
    if (!hash.contains(key))
        hash.insert(key, value);
}

QString shownBy(const std::optional<QString>& mapNumber, qint64 number)
{
    return mapNumber ? *mapNumber : QString::number(number);
}

// The places in questions of the questions of each key, in order. Lists of questions are made
// from them once their lengths are known, so that no list grows question by question.
template <typename Key>
QHash<QString, QList<qsizetype>> placesBy(const QList<Question>& questions, Key key)
{
    QHash<QString, QList<qsizetype>> places;
    for (qsizetype i = 0; i < questions.size(); ++i)
        places[key(questions[i])].append(i);
    return places;
}

QList<Question> questionsAt(const QList<Question>& questions, const QList<qsizetype>& places)
{
    QList<Question> out;
    out.reserve(places.size());
    for (const qsizetype i : places)
        out.append(questions[i]);
    return out;
}

QList<Bank::Section> buildSections(const QList<Question>& questions, const QList<Bank::CourseLesson>& course)
{
    const auto byLesson = placesBy(questions, [](const Question& question) { return question.lessonKey(); });

    QList<Bank::CourseLesson> sorted = course;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Bank::CourseLesson& a, const Bank::CourseLesson& b) { return a.number < b.number; });

    QList<Bank::Section> sections;
    QHash<QString, qsizetype> sectionAt;
    QSet<QString> courseIds;
    for (const Bank::CourseLesson& c : std::as_const(sorted)) {
        courseIds.insert(c.id);
        auto at = sectionAt.constFind(c.section);
        if (at == sectionAt.constEnd()) {
            at = sectionAt.insert(c.section, sections.size());
            sections.append({c.section, c.sectionNumber, c.sectionLabel, {}});
        }
        sections[*at].lessons.append(
            {c.id, c.number, shownBy(c.mapNumber, c.number), c.title, c.section, questionsAt(questions, byLesson.value(c.id))});
    }

    QList<Bank::Lesson> strays;
    QHash<QString, qsizetype> strayAt;
    for (const Question& question : questions) {
        const QString key = question.lessonKey();
        if (courseIds.contains(key))
            continue;
        auto at = strayAt.constFind(key);
        if (at == strayAt.constEnd()) {
            at = strayAt.insert(key, strays.size());
            strays.append({key, question.lesson, shownBy(question.mapNumber, question.lesson), question.lessonTitle,
                           other, {}});
        }
        strays[*at].questions.append(question);
    }
    std::stable_sort(strays.begin(), strays.end(),
                     [](const Bank::Lesson& a, const Bank::Lesson& b) { return a.number < b.number; });
    if (!strays.isEmpty())
        sections.append({other, std::numeric_limits<qint64>::max(), QStringLiteral("Other questions"), strays});
    return sections;
}

template <typename Child>
QList<Child> withQuestions(const QList<Child>& children, bool wanted)
{
    QList<Child> out;
    for (const Child& child : children)
        if (child.questions.isEmpty() != wanted)
            out.append(child);
    return out;
}

// Every question of the children, in their order.
template <typename Child>
QList<Question> questionsOf(const QList<Child>& children)
{
    QList<Question> out;
    for (const Child& child : children)
        out.append(child.questions);
    return out;
}

} // namespace

// --- Groups and sections ---------------------------------------------------------------------

QList<Bank::Topic> Bank::Group::live() const { return withQuestions(topics, true); }
QList<Bank::Topic> Bank::Group::waiting() const { return withQuestions(topics, false); }

QList<Question> Bank::Group::questions() const { return questionsOf(topics); }

QList<Bank::Lesson> Bank::Section::live() const { return withQuestions(lessons, true); }
QList<Bank::Lesson> Bank::Section::waiting() const { return withQuestions(lessons, false); }

QList<Question> Bank::Section::questions() const { return questionsOf(lessons); }

// --- Building ----------------------------------------------------------------------------------

Bank Bank::make(const QList<Map::GroupInfo>& map, const QList<CourseLesson>& course, const QList<Question>& all,
                const QList<LeetCodeSection>& leetcode, const QList<Track>& tracks,
                const QHash<QString, LeetCodeTag>& leetcodeOf)
{
    const auto byTopic = placesBy(all, [](const Question& question) { return question.topic; });

    QList<Group> groups;
    QSet<QString> onMap;
    for (const Map::GroupInfo& info : map) {
        Group group{info.id, info.name, {}};
        for (const Map::TopicInfo& topic : info.topics) {
            onMap.insert(topic.id);
            group.topics.append({topic.id, topic.name, info.id, questionsAt(all, byTopic.value(topic.id))});
        }
        groups.append(group);
    }

    QList<Question> strays;
    for (const Question& question : all)
        if (!onMap.contains(question.topic))
            strays.append(question);
    if (!strays.isEmpty())
        groups.append({other, QStringLiteral("Other"), {{other, QStringLiteral("Other"), other, strays}}});

    return Bank(groups, course, all, leetcode, tracks, leetcodeOf);
}

Bank Bank::empty() { return Bank({}, {}, {}, {}, {}, {}); }

Bank::Bank(const QList<Group>& groups, const QList<CourseLesson>& course, const QList<Question>& questions,
           const QList<LeetCodeSection>& leetcode, const QList<Track>& tracks,
           const QHash<QString, LeetCodeTag>& leetcodeOf)
    : groups(groups)
    , leetcodeOf(leetcodeOf)
    , questions(questions)
{
    // Questions are looked up by id through order, their place in questions; a second copy
    // of every question in a map of its own would only cost time and memory.
    order.reserve(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i)
        keepFirst(order, questions[i].id, qint64(i));

    // A problem keeps its question only when the bank has it; problems are never dropped.
    this->leetcode = leetcode;
    for (LeetCodeSection& section : this->leetcode) {
        for (LeetCode& problem : section.problems) {
            if (problem.question && !order.contains(*problem.question))
                problem.question.reset();
            if (problem.question) {
                leetcodeQuestions.insert(*problem.question);
                keepFirst(leetcodeFor, *problem.question, problem);
            }
        }
    }

    // A track stays only when its top is in the bank, and keeps only the steps that are.
    for (Track track : tracks) {
        if (!order.contains(track.question))
            continue;
        for (Track::Lesson& lesson : track.lessons) {
            QStringList kept;
            for (const QString& step : std::as_const(lesson.steps))
                if (order.contains(step))
                    kept.append(step);
            lesson.steps = kept;
        }
        this->tracks.append(track);
    }
    for (qsizetype i = 0; i < this->tracks.size(); ++i) {
        const Track& track = this->tracks[i];
        keepFirst(tracksByNumber, track.number, track);
        QSet<QString> holds{track.question};
        for (const Track::Lesson& lesson : track.lessons)
            for (const QString& step : lesson.steps)
                holds.insert(step);
        for (const QString& id : std::as_const(holds))
            tracksOf[id].append(i);
    }

    for (const Group& group : groups) {
        keepFirst(groupsByID, group.id, group);
        for (const Topic& topic : group.topics)
            keepFirst(topicsByID, topic.id, topic);
    }

    sections = buildSections(questions, course);
    for (const Section& section : std::as_const(sections)) {
        keepFirst(sectionsByID, section.id, section);
        for (const Lesson& lesson : section.lessons)
            keepFirst(lessonsByID, lesson.id, lesson);
    }
}

// --- Lookups -----------------------------------------------------------------------------------

namespace {
template <typename V>
const V* find(const QHash<QString, V>& hash, const QString& id)
{
    const auto it = hash.constFind(id);
    return it == hash.constEnd() ? nullptr : &*it;
}
} // namespace

const Question* Bank::question(const QString& id) const
{
    const auto at = order.constFind(id);
    return at == order.constEnd() ? nullptr : &questions.at(*at);
}
const Bank::Topic* Bank::topic(const QString& id) const { return find(topicsByID, id); }
const Bank::Group* Bank::group(const QString& id) const { return find(groupsByID, id); }
const Bank::Lesson* Bank::lesson(const QString& id) const { return find(lessonsByID, id); }
const Bank::Section* Bank::section(const QString& id) const { return find(sectionsByID, id); }

qint64 Bank::lessonNumber(const Question& question) const
{
    const Lesson* found = lesson(question.lessonKey());
    return found ? found->number : question.lesson;
}

QString Bank::lessonShown(const Question& question) const
{
    if (const Lesson* found = lesson(question.lessonKey()))
        return found->shown;
    return shownBy(question.mapNumber, question.lesson);
}

QString Bank::topicOf(const Question& question) const
{
    // Assembly puts every question whose topic is not on the map under "other".
    return topicsByID.contains(question.topic) ? question.topic : other;
}

QList<Bank::Topic> Bank::liveTopics() const
{
    QList<Topic> out;
    for (const Group& group : groups)
        out.append(group.live());
    return out;
}

QList<Bank::Lesson> Bank::liveLessons() const
{
    QList<Lesson> out;
    for (const Section& section : sections)
        out.append(section.live());
    return out;
}
