#pragma once

// Finding the parts of a view the way a user names them: by object name, not by getters.

#include <QObject>
#include <gtest/gtest.h>

// The child of `parent` of type T named `name`; fails the test when there is none.
template <typename T>
T* named(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << "no " << T::staticMetaObject.className() << " named " << name.toStdString();
    return child;
}

// The one child of `parent` of type T; fails the test when there is none.
template <typename T>
T* only(const QObject& parent)
{
    const QList<T*> children = parent.findChildren<T*>();
    EXPECT_EQ(children.size(), 1) << T::staticMetaObject.className();
    return children.value(0);
}
