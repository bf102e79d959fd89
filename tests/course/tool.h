#pragma once

#include <QString>
#include <QStringList>

// One run of the tavolin-course program.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList& arguments);

// A copy of a fixture course in a fresh folder the test may change.
class CourseCopy {
public:
    explicit CourseCopy(const QString& fixture);
    ~CourseCopy();
    CourseCopy(const CourseCopy&) = delete;
    CourseCopy& operator=(const CourseCopy&) = delete;

    QString path() const { return root; }
    QString file(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    // Replaces the first occurrence of a text in one of the copy's files.
    void replace(const QString& relative, const QString& from, const QString& to) const;
    void write(const QString& relative, const QString& text) const;
    void remove(const QString& relative) const;

private:
    QString root;
};

QString fixture(const QString& name);
