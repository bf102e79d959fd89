#pragma once

#include "ui/sheet/question-row.h"
#include "ui/sheet/section-head.h"
#include "ui/sheet/sheet-fonts.h"
#include "ui/sheet/waiting-names.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <optional>

class QuestionDetails;

// The sheet's list of questions: blocks of rows, each under its head when it has one, and the
// names still without questions at the foot. Rows are painted, and only those in sight; an open
// row carries its details, which are built when it opens and dropped when it closes. Clicks and
// keys ask by signal; what is open and what is shown is set from outside.
//
// From the keyboard the list is one stop: Up and Down (Home, End) move the current row, Return
// or Space opens or closes it, and Tab goes on to the controls of the open rows, top to bottom.
class QuestionList : public QWidget
{
    Q_OBJECT
public:
    struct Block
    {
        std::optional<SectionHead> head;
        QList<QuestionRow> rows;

        friend bool operator==(const Block&, const Block&) = default;
    };

    static constexpr int blockGap = 22; // above every block but the first, and above the foot
    static constexpr int headGap = 4;   // between a head and its first row
    static constexpr int bottomInset = 24;

    explicit QuestionList(QWidget* parent = nullptr);

    // The rows and the foot to show; equal ones change nothing.
    void setBlocks(const QList<Block>& blocks, const WaitingNames& waiting);
    const QList<Block>& blocks() const { return blocks_; }
    const WaitingNames& waiting() const { return waiting_; }
    // The questions whose rows are open, and those whose answers are shown.
    void setOpen(const QSet<QString>& open);
    void setShown(const QSet<QString>& shown);

    // Where the row of a question lies in the list; empty when no row holds it.
    QRect rowRect(const QString& id) const;
    // The questions of the rows, from the top.
    QStringList order() const;
    bool isOpen(const QString& id) const { return open_.contains(id); }
    // The row the keyboard is on; empty until it has been on one.
    const QString& current() const { return current_; }
    void setCurrent(const QString& id);
    // Acts as a click on the row of a question.
    void activate(const QString& id);
    // The row of a question; null when no row holds it.
    const QuestionRow* row(const QString& id) const;
    // The details under a question's row while it is open; null otherwise.
    QuestionDetails* details(const QString& id) const { return details_.value(id); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    // A click on the row of a question: it wants to open or close.
    void toggled(const QString& id);
    void answerAsked(const QString& id, bool show);
    void openAsked(const QString& id);
    // A part of the list (in its own coordinates) the keyboard went to, to be brought into sight.
    void sightAsked(const QRect& rect);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Where a row of blocks_ lies.
    struct Placed
    {
        int block;
        int row;
        qreal top;
    };
    // Everything put in its place at one width: heads, rows, details under open rows, the foot.
    struct Layout
    {
        QList<std::pair<const SectionHead*, qreal>> heads;
        QList<Placed> rows;
        QList<std::pair<QuestionDetails*, QRect>> details;
        qreal waitingTop = -1;
        qreal height = 0;
    };

    Layout layOut(int width) const;
    void relayout();
    void syncDetails();
    const QuestionRow& row(const Placed& placed) const { return blocks_.at(placed.block).rows.at(placed.row); }
    QRectF rect(const Placed& placed) const;
    QString rowAt(QPointF point) const;
    void setHovered(const QString& id);
    void updateRow(const QString& id);
    void moveCurrent(int by);
    QList<QWidget*> tabStops() const;

    SheetFonts fonts_;
    qreal rowHeight_;
    qreal headHeight_;
    QList<Block> blocks_;
    QHash<QString, std::pair<int, int>> index_; // question id -> block and row
    WaitingNames waiting_;
    QSet<QString> open_;
    QSet<QString> shown_;
    QHash<QString, QuestionDetails*> details_;
    Layout layout_;
    int laidOutWidth_ = -1;
    QString hovered_;
    QString pressed_;
    QString current_;
    bool keyed_ = false; // the focus came from the keyboard, so the current row shows it
};
