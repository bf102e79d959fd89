#pragma once

// A sidebar shown over a real engine, and the ways a test reaches its list: the rows in sight
// by kind and the controls by their accessible names, clicked with the mouse.

#include "engine/engine_support.h"
#include "ui/paint.h"
#include "ui/sidebar/sidebar-list.h"
#include "ui/sidebar/sidebar.h"

#include <QTest>
#include <functional>

template <typename T>
std::shared_ptr<const T> as(const Row& row)
{
    return std::dynamic_pointer_cast<const T>(row);
}

class SidebarFixture : public EngineTest
{
public:
    static void SetUpTestSuite() { paint::registerFontsOnce(); }

    Sidebar& show()
    {
        sidebar = std::make_unique<Sidebar>(*practice);
        sidebar->resize(Sidebar::width, 900);
        sidebar->show();
        QCoreApplication::processEvents();
        return *sidebar;
    }

    SidebarList& list() const { return *sidebar->list(); }

    // The first control in sight that `is` picks.
    std::optional<SidebarList::Control> control(const std::function<bool(const Zone&)>& is) const
    {
        for (const SidebarList::Control& control : list().controls())
            if (is(control.zone))
                return control;
        return std::nullopt;
    }

    std::optional<SidebarList::Control> control(const QString& name) const
    {
        return control([&](const Zone& zone) { return zone.name == name; });
    }

    void click(const std::optional<SidebarList::Control>& found)
    {
        ASSERT_TRUE(found);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, found->zone.rect.center().toPoint());
    }

    void click(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        click(control(name));
    }

    // The rows the list shows now, of one kind.
    template <typename T>
    QList<std::shared_ptr<const T>> shown() const
    {
        QList<std::shared_ptr<const T>> rows;
        for (const SidebarList::Placed& placed : list().placed())
            if (auto row = as<T>(placed.row))
                rows.append(row);
        return rows;
    }

    std::unique_ptr<Sidebar> sidebar;
};
