#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class SidebarList;

// What assistive tools see of the sidebar's list: the controls of the rows in sight, each a
// button with the name and description its row gives it, that can be pressed.
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(SidebarList* list);
    ~ListAccessible() override;

    // Makes the list known to the accessibility framework; called once per process.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    SidebarList* list() const;
    // Forgets the children made for an earlier layout of the list.
    void refresh() const;

    mutable QList<QAccessible::Id> children_;
    mutable quint64 seen_ = ~quint64(0);
};
