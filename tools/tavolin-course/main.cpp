// tavolin-course: builds the course sources into a questions file, and proves with the
// real grader that every question's answer passes and that its starter and its known-wrong
// solutions do not.

#include "assemble.h"
#include "verify.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

int usage(QTextStream& err)
{
    err << "usage: tavolin-course build COURSE_DIR OUT.json\n"
           "       tavolin-course verify COURSE_DIR|COURSE.json [--runs N] [QUESTION_ID...]\n"
           "  verify grades every answer and known-wrong solution N times (3 unless given)\n";
    return 2;
}

int build(const QString& folder, const QString& target, QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<AssembledCourse> made = assembleCourse(folder, &error);
    if (!made) {
        err << error << '\n';
        return 1;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(made->file) != made->file.size() || !file.commit()) {
        err << target << ": cannot be written: " << file.errorString() << '\n';
        return 1;
    }
    const CourseCounts& counts = made->counts;
    out << "Built " << target << ": " << counts.questions << " questions in " << counts.lessons << " lessons of "
        << counts.sections << " sections, " << counts.groups << " groups, " << counts.leetcode
        << " LeetCode problems (" << counts.linked << " linked to a question), " << counts.tracks << " tracks.\n";
    return 0;
}

// verify's arguments after the path: question ids and `--runs N`.
int verify(const QString& path, const QStringList& rest, QTextStream& out, QTextStream& err)
{
    QStringList only;
    int runs = 3;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest.at(i) != QLatin1String("--runs")) {
            only.append(rest.at(i));
            continue;
        }
        bool number = false;
        runs = rest.value(++i).toInt(&number);
        if (!number || runs < 1)
            return usage(err);
    }
    return verifyCourse(path, only, runs, out) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("build"))
        return build(args.at(1), args.at(2), out, err);
    if (args.size() >= 2 && args.at(0) == QLatin1String("verify"))
        return verify(args.at(1), args.mid(2), out, err);
    return usage(err);
}
