// tavolin-course: builds the course sources into a questions file, lays a course out as a
// site that serves it, and proves with the real grader that every question's answer passes
// and that its starter and its known-wrong solutions do not.

#include "assemble.h"
#include "verify.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

// A mistaken command line: one line on the error stream, and status 2.
int refuse(QTextStream& err, const QString& reason)
{
    err << "tavolin-course: " << reason << " (see tavolin-course --help)\n";
    return 2;
}

// Builds the course and writes it to the target, printing the counts line on success. It returns 1
// when the sources are refused or the file cannot be written, which keeps these apart from a
// mistaken command line (status 2).
int build(const QString& folder, const QString& target, QTextStream& out, QTextStream& err)
{
    QString error;
    const std::optional<AssembledCourse> made = assembleCourse(folder, &error);
    // assembleCourse already names the file at fault in error, so it is printed as it stands.
    if (!made) {
        err << error << '\n';
        return 1;
    }
    // The target's folder may not exist yet (publish's assets/practice, for example). mkpath also
    // succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        err << target << ": its folder cannot be made\n";
        return 1;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves any earlier file at the target untouched.
    QSaveFile file(target);
    // A short write counts as a failure just like a failed open or commit. All three report the
    // device's errorString.
    if (!file.open(QIODevice::WriteOnly) || file.write(made->file) != made->file.size() || !file.commit()) {
        err << target << ": cannot be written: " << file.errorString() << '\n';
        return 1;
    }
    const CourseCounts& counts = made->counts;
    // Prints for example "Built out.json: 120 questions in 30 lessons of 6 sections, 4 groups, 50
    // LeetCode problems (40 linked to a question), 3 tracks."
    out << "Built " << target << ": " << counts.questions << " questions in " << counts.lessons << " lessons of "
        << counts.sections << " sections, " << counts.groups << " groups, " << counts.leetcode
        << " LeetCode problems (" << counts.linked << " linked to a question), " << counts.tracks << " tracks.\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // QStringLiteral needs a string literal, so TAVOLIN_VERSION must expand to one.
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Builds Tavolin's course sources into a questions file, publishes it as a site, and verifies it.\n\n"
        "  build COURSE_DIR OUT.json       builds the questions file\n"
        "  publish COURSE_DIR SITE_DIR     builds it into SITE_DIR/assets/practice/mac.json, the path\n"
        "                                  the app asks a site for\n"
        "  verify COURSE_DIR|COURSE.json [QUESTION_ID...]\n"
        "                                  grades every answer, starter and known-wrong solution");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("verify: grades each one N times (3 unless given)."),
                                  QStringLiteral("N"), QStringLiteral("3"));
    parser.addOption(runs);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build, publish or verify, and its paths"));
    // parse() rather than process() lets a bad option end through refuse with status 2. showHelp
    // and showVersion below exit the process themselves.
    if (!parser.parse(app.arguments()))
        return refuse(err, parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    // value(0) answers an empty string when there are no arguments. That case is then refused as
    // "no command".
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    // build and publish take exactly the command and two paths.
    if (command == QLatin1String("build") && args.size() == 3)
        return build(args.at(1), args.at(2), out, err);
    if (command == QLatin1String("publish") && args.size() == 3)
        return build(args.at(1), QDir(args.at(2)).filePath(QStringLiteral("assets/practice/mac.json")), out, err);
    if (command == QLatin1String("verify") && args.size() >= 2) {
        bool number = false;
        // toInt rejects text such as "abc" or "2.5", and a count below 1 is refused too. Question
        // ids after the path are passed on through mid(2).
        const int times = parser.value(runs).toInt(&number);
        if (!number || times < 1)
            return refuse(err, QStringLiteral("--runs takes a whole number from 1"));
        return verifyCourse(args.at(1), args.mid(2), times, out) ? 0 : 1;
    }
    if (command.isEmpty())
        return refuse(err, QStringLiteral("no command"));
    // A known command only gets here with the wrong number of paths, so it is told apart from an
    // unknown word.
    if (command == QLatin1String("build") || command == QLatin1String("publish") || command == QLatin1String("verify"))
        return refuse(err, QStringLiteral("wrong paths for ") + command);
    return refuse(err, QStringLiteral("unknown command ") + command);
}
