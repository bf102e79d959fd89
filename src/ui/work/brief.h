#pragma once

#include "ui/kit/column.h"

#include <QString>

class Bank;
class BriefHeader;
class QLabel;
class QVBoxLayout;
struct Question;

// Where a question sits in the course, its title (named "title"), then its track line and its
// description.
class Brief : public Column
{
    Q_OBJECT
public:
    explicit Brief(QWidget* parent = nullptr);

    // The name of the group of the question's topic; empty when either is unknown.
    static QString groupText(const Bank& bank, const Question& question);
    // "Lesson 1.2 · Easy".
    static QString lessonText(const Bank& bank, const Question& question);

    void setQuestion(const Bank& bank, const Question& question);
    // The track line and the description are laid in below the title.
    void setTrackLine(QWidget* line);
    void setDescription(QWidget* description);


private:
    void replace(QWidget*& slot, QWidget* widget, int index);

    BriefHeader* header_;
    QLabel* title_;
    QVBoxLayout* column_;
    QWidget* trackLine_ = nullptr;
    QWidget* description_ = nullptr;
};
