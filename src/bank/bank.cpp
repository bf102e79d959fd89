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

// Which list each question goes to: list[i] is the list of question i, sizes[l] the length of
// list l. Lists are filled only once their lengths are known, so that none grows question by
// question.
struct Sorting {
    QList<qsizetype> list;
    QList<qsizetype> sizes;

    void add(qsizetype to)
    {
        list.append(to);
        ++sizes[to];
    }
};

// The topic lists: one for each topic id on the map, in map order, and last the one for the
// questions whose topic is not on the map. at maps a topic id to its list.
Sorting byTopic(const QList<Question>& questions, const QList<Bank::Map::GroupInfo>& map,
                QHash<QString, qsizetype>& at)
{
    for (const Bank::Map::GroupInfo& group : map)
        for (const Bank::Map::TopicInfo& topic : group.topics)
            if (!at.contains(topic.id))
                at.insert(topic.id, at.size());
    const qsizetype strays = at.size();
    Sorting sorting;
    sorting.sizes.resize(strays + 1);
    sorting.list.reserve(questions.size());
    for (const Question& question : questions)
        sorting.add(at.value(question.topic, strays));
    return sorting;
}

// The course's lessons in order of their numbers (equal numbers keep the file's order), and
// after them the lessons that only questions name, in order of first sight.
struct Lessons {
    QList<Bank::CourseLesson> course;
    QHash<QString, qsizetype> at;   // lesson id -> its list
    QList<qsizetype> firstOfStray;  // for each list after the course's: its first question
    Sorting sorting;
};

Lessons byLesson(const QList<Question>& questions, const QList<Bank::CourseLesson>& course)
{
    Lessons lessons;
    lessons.course = course;
    std::stable_sort(lessons.course.begin(), lessons.course.end(),
                     [](const Bank::CourseLesson& a, const Bank::CourseLesson& b) { return a.number < b.number; });
    for (const Bank::CourseLesson& lesson : std::as_const(lessons.course))
        if (!lessons.at.contains(lesson.id))
            lessons.at.insert(lesson.id, lessons.at.size());
    Sorting& sorting = lessons.sorting;
    sorting.sizes.resize(lessons.at.size());
    sorting.list.reserve(questions.size());
    QString made;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // Not lessonKey(): most questions name their lesson, and a copy of the name costs two
        // locked steps on its count of users.
        const Question& question = questions[i];
        const QString& key = question.lessonId ? *question.lessonId : (made = question.lessonKey());
        auto found = lessons.at.constFind(key);
        if (found == lessons.at.constEnd()) {
            found = lessons.at.insert(key, sorting.sizes.size());
            sorting.sizes.append(0);
            lessons.firstOfStray.append(i);
        }
        sorting.add(*found);
    }
    return lessons;
}

// The lists of a sorting, empty, each with room for its questions.
QList<QList<Question>> listsFor(const Sorting& sorting)
{
    QList<QList<Question>> lists(sorting.sizes.size());
    for (qsizetype l = 0; l < lists.size(); ++l)
        lists[l].reserve(sorting.sizes[l]);
    return lists;
}

// The sections of the course with their lessons, then "Other questions" with the lessons only
// questions name; lists holds the questions of each lesson list.
QList<Bank::Section> sectionsOf(const Lessons& lessons, const QList<Question>& questions,
                                const QList<QList<Question>>& lists)
{
    QList<Bank::Section> sections;
    QHash<QString, qsizetype> sectionAt;
    for (const Bank::CourseLesson& c : lessons.course) {
        auto at = sectionAt.constFind(c.section);
        if (at == sectionAt.constEnd()) {
            at = sectionAt.insert(c.section, sections.size());
            sections.append({c.section, c.sectionNumber, c.sectionLabel, {}});
        }
        sections[*at].lessons.append(
            {c.id, c.number, shownBy(c.mapNumber, c.number), c.title, c.section, lists[lessons.at.value(c.id)]});
    }

    QList<Bank::Lesson> strays;
    const qsizetype firstStray = lists.size() - lessons.firstOfStray.size();
    for (qsizetype k = 0; k < lessons.firstOfStray.size(); ++k) {
        const Question& first = questions[lessons.firstOfStray[k]];
        strays.append({first.lessonKey(), first.lesson, shownBy(first.mapNumber, first.lesson), first.lessonTitle, other,
                       lists[firstStray + k]});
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
    QHash<QString, qsizetype> topicAt;
    const Sorting topics = byTopic(all, map, topicAt);
    const Lessons lessons = byLesson(all, course);
    QList<QList<Question>> inTopic = listsFor(topics);
    QList<QList<Question>> inLesson = listsFor(lessons.sorting);
    for (qsizetype i = 0; i < all.size(); ++i) {
        inTopic[topics.list[i]].append(all[i]);
        inLesson[lessons.sorting.list[i]].append(all[i]);
    }

    Bank bank;
    for (const Map::GroupInfo& info : map) {
        Group group{info.id, info.name, {}};
        for (const Map::TopicInfo& topic : info.topics)
            group.topics.append({topic.id, topic.name, info.id, inTopic[topicAt.value(topic.id)]});
        bank.groups.append(group);
    }
    if (const QList<Question>& strays = inTopic.constLast(); !strays.isEmpty())
        bank.groups.append({other, QStringLiteral("Other"), {{other, QStringLiteral("Other"), other, strays}}});
    bank.sections = sectionsOf(lessons, all, inLesson);
    bank.questions = all;
    bank.leetcodeOf = leetcodeOf;
    bank.index(leetcode, tracks);
    return bank;
}

Bank Bank::empty() { return Bank({}, {}, {}, {}, {}, {}); }

Bank::Bank(const QList<Group>& groups, const QList<CourseLesson>& course, const QList<Question>& questions,
           const QList<LeetCodeSection>& leetcode, const QList<Track>& tracks,
           const QHash<QString, LeetCodeTag>& leetcodeOf)
    : groups(groups)
    , leetcodeOf(leetcodeOf)
    , questions(questions)
{
    const Lessons lessons = byLesson(questions, course);
    QList<QList<Question>> inLesson = listsFor(lessons.sorting);
    for (qsizetype i = 0; i < questions.size(); ++i)
        inLesson[lessons.sorting.list[i]].append(questions[i]);
    sections = sectionsOf(lessons, questions, inLesson);
    index(leetcode, tracks);
}

void Bank::index(const QList<LeetCodeSection>& leetcode, const QList<Track>& tracks)
{
    // Questions are looked up by id through order, their place in questions; a second copy
    // of every question in a map of its own would only cost time and memory. One lookup a
    // question: an id already there keeps its first place.
    order.reserve(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const qsizetype known = order.size();
        qint64& place = order[questions.at(i).id]; // at(): the list is shared, and [] would copy it
        if (order.size() != known)
            place = i;
    }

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

    for (const Group& group : std::as_const(groups)) {
        keepFirst(groupsByID, group.id, group);
        for (const Topic& topic : group.topics)
            keepFirst(topicsByID, topic.id, topic);
    }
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
