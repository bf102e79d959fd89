#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// The kit sits below the engine and the areas: none of its files may include them.
TEST(KitLayer, IncludesNothingFromTheEngineOrTheAreas)
{
    const QRegularExpression above(R"(#include\s+"(engine|ui/(shell|work|sidebar|tracks|sheet))/)");
    QDirIterator files(TAVOLIN_SOURCE_DIR "/src/ui/kit", {"*.h", "*.cpp"}, QDir::Files);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(above.match(QString::fromUtf8(file.readAll())).hasMatch()) << file.fileName().toStdString();
        ++read;
    }
    EXPECT_GT(read, 20);
}
