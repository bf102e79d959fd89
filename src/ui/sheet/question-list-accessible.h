#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QuestionList;

// What assistive tools see of the sheet's list: an item for each question, named by its title
// and described by its lesson line and standing, that opens and closes as a click does; under an
// open row, its details with their own controls.
class QuestionListAccessible : public QAccessibleWidget
{
public:
    explicit QuestionListAccessible(QuestionList* list);
    ~QuestionListAccessible() override;

    // Makes lists known to the accessibility framework; the first call does it.
    static void installOnce();
    // Tells assistive tools the keyboard is on a row now, or that a row opened or closed.
    static void rowFocused(QuestionList* list, const QString& id);
    static void rowChanged(QuestionList* list, const QString& id);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QuestionList* list() const;
    QList<QAccessibleInterface*> children() const;
    // The item of a question's row, made the first time it is asked for.
    QAccessibleInterface* row(const QString& id) const;

    mutable QHash<QString, QAccessible::Id> rows_;
};
