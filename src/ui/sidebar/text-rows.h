#pragma once

#include "ui/sidebar/list-row.h"

// A few lines of light italic in ink3, wrapped, inset 22 points at the sides and 8 at the
// top: what the list says when it has no rows to show.
class MessageRow final : public ListRow
{
public:
    explicit MessageRow(const QString& text) : text(text) {}

    QString text;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
};

// An empty row of no height that the list can be scrolled to.
class MarkRow final : public ListRow
{
public:
    explicit MarkRow(const QString& identity) : identity_(identity) {}

    qreal height(qreal, const SpringSet&) const override { return 0; }
    void paint(QPainter&, const RowLook&) const override {}
    QString identity() const override { return identity_; }

private:
    QString identity_;
};

// Empty room of a fixed height under a block's rows.
class GapRow final : public ListRow
{
public:
    explicit GapRow(qreal height) : height_(height) {}

    qreal height(qreal, const SpringSet&) const override { return height_; }
    void paint(QPainter&, const RowLook&) const override {}

private:
    qreal height_;
};

// The head of a part of the found questions: a rule above, the part's name in small
// capitals and, at the far end, how many problems it holds.
class PartHead final : public ListRow
{
public:
    QString name;
    int count = 0;

    QString countText() const;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
};

// The name of a level or lesson over its found questions, in italic.
class GroupName final : public ListRow
{
public:
    explicit GroupName(const QString& name) : name(name) {}

    QString name;

    qreal height(qreal width, const SpringSet& motion) const override;
    void paint(QPainter& painter, const RowLook& look) const override;
};
