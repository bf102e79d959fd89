#include <gtest/gtest.h>

#include <QDir>
#include <QtGlobal>

#include <unistd.h>

namespace {

// Grader tests get a temporary folder of their own, so the job folders they count are
// theirs, not those of other programs running at the same time.
class PrivateTemp : public testing::Environment {
public:
    void SetUp() override
    {
        folder = QStringLiteral(TAVOLIN_BINARY_DIR "/grader-temp-%1").arg(getpid());
        QDir().mkpath(folder);
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

private:
    QString folder;
};

const auto* registered = testing::AddGlobalTestEnvironment(new PrivateTemp);

} // namespace
