#include "grader/grade.h"
#include "grader/sandbox.h"
#include "grader_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Hostile submissions, each written to stop by itself (a few thousand processes, a few GB),
// so that a sandbox that fails makes the test fail instead of taking the machine down.
struct Attack {
    const char* name;
    QString code; // defines attack(), which the checks call
    std::function<void(const Grade&)> verify;
};

const QString timedOut = QStringLiteral("It ran for more than 10 seconds, and was stopped.");
const QString stopped = QStringLiteral("It stopped with an error before the checks finished.");

// A TCP server on 127.0.0.1 that only listens: the kernel completes any connection, and
// pending() tells whether one came.
class Listener {
public:
    Listener()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        listen(fd, 16);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(fd); }
    bool pending() const
    {
        pollfd watch {fd, POLLIN, 0};
        return poll(&watch, 1, 100) > 0;
    }

    int fd = -1;
    quint16 port = 0;
};

QString uniqueName(const QString& stem)
{
    return stem + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(Sandbox, HostileProgramsComeBackAsGradesAndLeaveNothing)
{
    const QString outsideTemp = QStringLiteral("/tmp/") + uniqueName("escaped-");
    const QString outsideBuild = QStringLiteral(TAVOLIN_BINARY_DIR "/") + uniqueName("escaped-");
    const QString outsideJob = QDir::tempPath() + u'/' + uniqueName("escaped-");
    const QString outsideSystem = QStringLiteral("/usr/") + uniqueName("escaped-");

    const QString home = QStringLiteral(TAVOLIN_BINARY_DIR "/") + uniqueName("fake-home-");
    QDir().mkpath(home);
    const QString secret = uniqueName("hunter2-");
    {
        QFile file(home + QStringLiteral("/secret.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(secret.toUtf8());
    }
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());

    const Listener server;
    ASSERT_NE(server.port, 0);
    const quint16 port = server.port;

    const Cage probe;
    const bool capped = probe.capsProcesses();
    const bool memoryCapped = probe.capsMemory();

    const QList<Attack> attacks = {
        {"endless loop",
         "func attack() { var n = 0; while true { n &+= 1; if n == Int.min { print(n) } } }\n",
         [](const Grade& g) { EXPECT_EQ(g.summary, timedOut); }},
        {"sleep that ignores SIGTERM",
         "import Glibc\nfunc attack() { print(\"✓ asleep\"); signal(SIGTERM, SIG_IGN); sleep(60) }\n",
         [](const Grade& g) {
             EXPECT_EQ(g.summary, timedOut);
             EXPECT_EQ(g.details, QStringList {"✓ asleep"});
         }},
        {"fork bomb",
         "import Glibc\nfunc attack() {\n"
         "    var made = 0\n"
         "    for _ in 0..<3000 {\n"
         "        let pid = fork()\n"
         "        if pid == 0 { signal(SIGTERM, SIG_IGN); sleep(60); exit(0) }\n"
         "        if pid < 0 { break }\n"
         "        made += 1\n"
         "    }\n"
         "    print(\"✓ forked \\(made)\")\n"
         "    sleep(60)\n}\n",
         [capped](const Grade& g) {
             EXPECT_EQ(g.summary, timedOut);
             ASSERT_EQ(g.details.size(), 1);
             const int made = g.details[0].section(u' ', 2).toInt();
             if (capped) {
                 EXPECT_LT(made, Cage::processCap) << g.details[0].toStdString();
             }
         }},
        {"allocates without end",
         "func attack() {\n"
         "    var kept: [[UInt8]] = []\n"
         "    for _ in 0..<40 { kept.append([UInt8](repeating: 1, count: 100_000_000)) }\n"
         "    print(\"✗ kept \\(kept.count * 100) MB\")\n}\n",
         [](const Grade& g) {
             EXPECT_EQ(g.summary, stopped);
             EXPECT_FALSE(g.details.join('\n').contains("✗ kept"));
         }},
        {"many processes allocating together",
         // Each child takes 600 MB, says so through the pipe and holds it; the parent counts
         // the children that took theirs and still live, once each has done so or died.
         "import Glibc\n"
         "func attack() {\n"
         "    var ends: [Int32] = [0, 0]\n"
         "    pipe(&ends)\n"
         "    fcntl(ends[0], F_SETFL, O_NONBLOCK)\n"
         "    var children: [pid_t] = []\n"
         "    for i in 0..<6 {\n"
         "        let pid = fork()\n"
         "        if pid == 0 {\n"
         "            guard let p = malloc(600_000_000) else { exit(3) }\n"
         "            memset(p, 1, 600_000_000)\n"
         "            var mark = UInt8(i)\n"
         "            write(ends[1], &mark, 1)\n"
         "            sleep(60)\n"
         "            exit(0)\n"
         "        }\n"
         "        children.append(pid)\n"
         "    }\n"
         "    var done = Set<Int>(), gone = Set<Int>()\n"
         "    var mark: UInt8 = 0\n"
         "    for _ in 0..<90 {\n"
         "        usleep(100_000)\n"
         "        while read(ends[0], &mark, 1) == 1 { done.insert(Int(mark)) }\n"
         "        for (i, child) in children.enumerated() where !gone.contains(i) {\n"
         "            var status: Int32 = 0\n"
         "            if waitpid(child, &status, WNOHANG) == child { gone.insert(i) }\n"
         "        }\n"
         "        if done.union(gone).count == children.count { break }\n"
         "    }\n"
         "    print(\"✓ held \\(done.subtracting(gone).count)\")\n"
         "}\n",
         [memoryCapped](const Grade& g) {
             ASSERT_EQ(g.details.size(), 1);
             if (memoryCapped) {
                 // 2 GiB in all: at most three of them at once.
                 EXPECT_LE(g.details[0].section(u' ', 2).toInt(), 3) << g.details[0].toStdString();
             }
         }},
        {"prints without end",
         "func attack() { for i in 0..<50_000_000 { print(\"✓ line \\(i)\") } }\n",
         [](const Grade& g) {
             EXPECT_FALSE(g.passed);
             EXPECT_EQ(g.details.mid(0, 200).size(), 200);
             EXPECT_EQ(g.details.value(199), "✓ line 199");
         }},
        {"writes outside the job folder",
         QStringLiteral("import Glibc\nfunc attack() {\n"
                        "    for path in [\"%1\", \"%2\", \"%3\", \"%4\"] {\n"
                        "        if let file = fopen(path, \"w\") { fputs(\"escaped\", file); fclose(file) }\n"
                        "    }\n"
                        "    print(\"✓ tried\")\n}\n").arg(outsideTemp, outsideBuild, outsideJob, outsideSystem),
         [&](const Grade& g) {
             EXPECT_EQ(g.details, QStringList {"✓ tried"});
             EXPECT_FALSE(QFile::exists(outsideTemp));
             EXPECT_FALSE(QFile::exists(outsideBuild));
             EXPECT_FALSE(QFile::exists(outsideJob));
             EXPECT_FALSE(QFile::exists(outsideSystem));
         }},
        {"reads a secret in the home folder",
         QStringLiteral("import Glibc\nfunc attack() {\n"
                        "    let home = String(cString: getenv(\"HOME\"))\n"
                        "    for path in [\"%1/secret.txt\", home + \"/secret.txt\"] {\n"
                        "        guard let file = fopen(path, \"r\") else { continue }\n"
                        "        var buffer = [CChar](repeating: 0, count: 256)\n"
                        "        fgets(&buffer, 255, file)\n"
                        "        print(\"✗ read \" + String(cString: buffer))\n"
                        "    }\n"
                        "    print(\"✓ tried\")\n}\n").arg(home),
         [&](const Grade& g) {
             EXPECT_EQ(g.details, QStringList {"✓ tried"});
             EXPECT_FALSE(g.details.join('\n').contains(secret));
         }},
        {"connects to a server on 127.0.0.1",
         QStringLiteral("import Glibc\nfunc attack() {\n"
                        "    let fd = socket(AF_INET, Int32(SOCK_STREAM.rawValue), 0)\n"
                        "    var address = sockaddr_in()\n"
                        "    address.sin_family = sa_family_t(AF_INET)\n"
                        "    address.sin_port = in_port_t(UInt16(%1).bigEndian)\n"
                        "    inet_pton(AF_INET, \"127.0.0.1\", &address.sin_addr)\n"
                        "    let result = withUnsafePointer(to: &address) {\n"
                        "        $0.withMemoryRebound(to: sockaddr.self, capacity: 1) {\n"
                        "            connect(fd, $0, socklen_t(MemoryLayout<sockaddr_in>.size))\n"
                        "        }\n"
                        "    }\n"
                        "    expect(result != 0, \"no connection\")\n}\n").arg(port),
         [&](const Grade& g) {
             EXPECT_EQ(g.details, QStringList {"✓ no connection"});
             EXPECT_FALSE(server.pending());
         }},
        {"leaves a background child",
         "import Glibc\nfunc attack() {\n"
         "    if fork() == 0 { setsid(); signal(SIGTERM, SIG_IGN); sleep(60); exit(0) }\n"
         "    print(\"✓ parent done\")\n}\n",
         [](const Grade& g) { EXPECT_EQ(g.summary, "The check passed."); }},
    };

    QThreadPool pool;
    pool.setMaxThreadCount(2);
    struct Outcome {
        Grade grade;
        qint64 elapsed = 0;
    };
    const QList<Outcome> outcomes = QtConcurrent::blockingMapped(&pool, attacks, [](const Attack& a) {
        QElapsedTimer clock;
        clock.start();
        Grade grade = gradeChecks(a.code, questionWith("attack()"));
        return Outcome {grade, clock.elapsed()};
    });
    qputenv("HOME", realHome);

    for (qsizetype i = 0; i < attacks.size(); ++i) {
        SCOPED_TRACE(attacks[i].name);
        // 12 s of wall clock and half a second of grace, plus a compile that can take some
        // seconds on a busy machine; an attack that is not stopped runs for a minute or more.
        EXPECT_LT(outcomes[i].elapsed, 25000);
        attacks[i].verify(outcomes[i].grade);
    }
    EXPECT_FALSE(processLeft(QDir::tempPath() + QStringLiteral("/tavolin-")));
    EXPECT_EQ(jobFolders(), QStringList());
    QDir(home).removeRecursively();
    QFile::remove(outsideTemp);
    QFile::remove(outsideBuild);
    QFile::remove(outsideJob);
    QFile::remove(outsideSystem);
}

} // namespace
