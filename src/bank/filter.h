#pragma once

#include "bank.h"

// Text compared without regard to case and accents, the same in every locale.
QString fold(const QString& text);

// The found questions grouped as the sidebar shows them: by lesson (section, lesson) or by
// level (group, topic), in the order of their first question.
struct FilteredQuestions {
    struct Group {
        QString id;
        QString name;
        QList<Question> questions;
    };
    struct Part {
        QString id;
        QString name;
        QList<Group> groups;
    };

    static QList<Part> parts(const QList<Question>& questions, const Bank& bank, bool byLesson);
};
