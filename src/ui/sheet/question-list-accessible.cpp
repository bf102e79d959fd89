/*
 * Exposes the question list to assistive technology as a list whose children are its rows, each
 * open row followed by its details' own interface. A factory installed once gives every
 * QuestionList a QuestionListAccessible. That interface creates one RowAccessible per question id
 * on first request, registers it with QAccessible, and keeps its id so the same interface comes
 * back later and is released with the list's. Rows read everything from the list by id when asked,
 * through a guarded pointer, so they report invalid once the list or the row is gone. The static
 * rowFocused and rowChanged post focus and expanded-state events for a row.
 */
#include "ui/sheet/question-list-accessible.h"

#include "ui/sheet/question-details.h"
#include "ui/sheet/question-list.h"

#include <QPointer>

namespace {

// One question's row. It reads the list each time it is asked, so it never goes stale; it is
// valid while the list has a row for its question.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    RowAccessible(QuestionList* list, const QString& id) : list_(list), id_(id) {}

    // Invalid once the list is destroyed, since the QPointer then reads null, or once it has no
    // row for this id.
    bool isValid() const override { return list_ && list_->row(id_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        const QuestionRow* row = isValid() ? list_->row(id_) : nullptr;
        if (!row)
            return {};
        switch (kind) {
        // The name is the question's title and the description comes from the row; other text
        // kinds are empty.
        case QAccessible::Name: return row->question.title;
        case QAccessible::Description: return row->description();
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = list_->rowRect(id_);
        // The row's list-local rectangle is moved to screen coordinates.
        return QRect(list_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // Focused only while the list has keyboard focus and this row is its current one.
        state.focused = list_->hasFocus() && list_->current() == id_;
        state.expandable = true;
        state.expanded = list_->isOpen(id_);
        // Offscreen when no part of the row lies in the list's visible region, e.g. scrolled out
        // of view.
        state.offscreen = !list_->visibleRegion().intersects(list_->rowRect(id_));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; any other type gives nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (!isValid())
            return;
        if (action == pressAction()) {
            list_->activate(id_);
        } else if (action == setFocusAction()) {
            // Focus moves to the list first, then the row becomes its current one.
            list_->setFocus(Qt::OtherFocusReason);
            list_->setCurrent(id_);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // Space is listed for press only; setFocus has no key.
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    QPointer<QuestionList> list_;
    QString id_;
};

QAccessibleInterface* listFactory(const QString& className, QObject* object)
{
    // Only widget objects of class QuestionList get this interface; returning nullptr lets Qt try
    // its other factories.
    if (className == QLatin1String("QuestionList") && object && object->isWidgetType())
        return new QuestionListAccessible(static_cast<QuestionList*>(object));
    return nullptr;
}

QuestionListAccessible* accessibleOf(QuestionList* list)
{
    // The cast assumes the installed factory made this list's interface.
    return static_cast<QuestionListAccessible*>(QAccessible::queryAccessibleInterface(list));
}

} // namespace

QuestionListAccessible::QuestionListAccessible(QuestionList* list) : QAccessibleWidget(list, QAccessible::List)
{
}

QuestionListAccessible::~QuestionListAccessible()
{
    // Row interfaces were registered with QAccessible, so they are released through it by id.
    for (QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
}

void QuestionListAccessible::installOnce()
{
    // A function-local static is initialised once per process, so the factory is installed on the
    // first call only.
    static const bool installed = (QAccessible::installFactory(listFactory), true);
    Q_UNUSED(installed);
}

void QuestionListAccessible::rowFocused(QuestionList* list, const QString& id)
{
    // No event is posted when the list has no row for the id.
    if (QAccessibleInterface* row = accessibleOf(list)->row(id)) {
        QAccessibleEvent event(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void QuestionListAccessible::rowChanged(QuestionList* list, const QString& id)
{
    if (QAccessibleInterface* row = accessibleOf(list)->row(id)) {
        QAccessible::State changed;
        // Only the expanded flag is marked as changed; listeners read the new value from the row's
        // state().
        changed.expanded = true;
        QAccessibleStateChangeEvent event(row, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QuestionList* QuestionListAccessible::list() const
{
    return static_cast<QuestionList*>(widget());
}

QAccessibleInterface* QuestionListAccessible::row(const QString& id) const
{
    // A row the list no longer has gives nullptr, and no interface is made for it.
    if (!list()->row(id))
        return nullptr;
    auto made = rows_.constFind(id);
    if (made == rows_.cend())
        made = rows_.insert(id, QAccessible::registerAccessibleInterface(new RowAccessible(list(), id)));
    return QAccessible::accessibleInterface(*made);
}

// The rows from the top, each open one followed by its details.
QList<QAccessibleInterface*> QuestionListAccessible::children() const
{
    QList<QAccessibleInterface*> children;
    for (const QString& id : list()->order()) {
        children.append(row(id));
        if (QuestionDetails* details = list()->details(id))
            children.append(QAccessible::queryAccessibleInterface(details));
    }
    return children;
}

int QuestionListAccessible::childCount() const
{
    // Count, lookup, index and hit test each rebuild the whole child list from the list's current
    // order, so they always agree with one another.
    return int(children().size());
}

QAccessibleInterface* QuestionListAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> all = children();
    return index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

int QuestionListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return int(children().indexOf(child));
}

QAccessibleInterface* QuestionListAccessible::childAt(int x, int y) const
{
    // The first child whose screen rectangle contains the point wins; x and y are in screen
    // coordinates like each child's rect().
    for (QAccessibleInterface* child : children())
        if (child && child->rect().contains(x, y))
            return child;
    return nullptr;
}
