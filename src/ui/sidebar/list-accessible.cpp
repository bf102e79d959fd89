/*
 * Exposes SidebarList to assistive tools. install() registers a factory that gives each
 * SidebarList widget a ListAccessible, which presents each control in sight as a ControlAccessible
 * button child. Children are rebuilt lazily: every child query calls refresh(), which compares the
 * list's sightVersion with seen_ and, when it differs, deletes the registered children and
 * registers new ones from list()->controls(). Each child holds a copy of its Zone, so its name,
 * description, rect and enabled state are those from when it was made; pressing it goes back
 * through SidebarList::press.
 */
#include "ui/sidebar/list-accessible.h"

#include "ui/sidebar/sidebar-list.h"

namespace {

// One control of a row in sight, as it was when the list last laid out or scrolled.
class ControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The list is held through a QPointer, so a destroyed list makes the child invalid rather than
    // dangling.
    ControlAccessible(SidebarList* list, const Zone& zone) : list_(list), zone_(zone) {}

    bool isValid() const override { return list_; }
    // A control is only a painted zone, so there is no QObject behind it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return zone_.name;
        case QAccessible::Description: return zone_.tooltip;
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!list_)
            return {};
        // The zone's rect is in viewport coordinates; it is mapped to screen coordinates, which is
        // what rect() must return, and rounded outward to whole pixels.
        const QRect local = zone_.rect.toAlignedRect();
        return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !zone_.enabled;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, which lets tools press the button.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Only the press action is honoured, and nothing happens once the list is gone.
        if (list_ && action == pressAction())
            list_->press(zone_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<SidebarList> list_;
    Zone zone_;
};

QAccessibleInterface* listFactory(const QString& className, QObject* object)
{
    // Only a widget whose class name is SidebarList gets this interface; any other class falls
    // through to Qt's own interfaces.
    if (className == QLatin1String("SidebarList") && object && object->isWidgetType())
        return new ListAccessible(static_cast<SidebarList*>(object));
    return nullptr;
}

} // namespace

ListAccessible::ListAccessible(SidebarList* list) : QAccessibleWidget(list, QAccessible::List)
{
}

ListAccessible::~ListAccessible()
{
    // Children registered with QAccessible are not freed with this object unless deleted by id
    // here.
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
}

void ListAccessible::install()
{
    QAccessible::installFactory(listFactory);
}

SidebarList* ListAccessible::list() const
{
    return static_cast<SidebarList*>(widget());
}

void ListAccessible::refresh() const
{
    if (seen_ == list()->sightVersion())
        return;
    seen_ = list()->sightVersion();
    // The old children are deleted before new ones are registered, so none outlives the controls
    // it described.
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
    children_.clear();
    for (const SidebarList::Control& control : list()->controls())
        children_.append(QAccessible::registerAccessibleInterface(new ControlAccessible(list(), control.zone)));
}

int ListAccessible::childCount() const
{
    refresh();
    return int(children_.size());
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    refresh();
    // An index outside the children gives null.
    return index >= 0 && index < children_.size() ? QAccessible::accessibleInterface(children_[index]) : nullptr;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    refresh();
    for (int i = 0; i < children_.size(); ++i)
        if (QAccessible::accessibleInterface(children_[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    refresh();
    for (int i = 0; i < children_.size(); ++i) {
        QAccessibleInterface* child = QAccessible::accessibleInterface(children_[i]);
        // x and y are screen coordinates, the same space that each child's rect() returns; the
        // first child containing the point wins.
        if (child && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}
