/*
 * Fills the window and keeps it in step with the engine. The constructor connects Practice's
 * signals for the load error, the refresh, the question sheet's subject and the kept sidebar flag
 * to one handler each, then calls every handler once. place() sets the sidebar and work area from
 * the slide spring's value and centres the load error card; showLoadError, resizeEvent and the
 * spring all end in it. Each sheet is held in a QPointer field, and its finished handler clears
 * the field and tells Practice, so a sheet closed by any route also resets the engine's state.
 */
#include "ui/shell/root-view.h"

#include "engine/practice.h"
#include "ui/follow-kept.h"
#include "ui/kit/spring.h"
#include "ui/kit/theme.h"
#include "ui/sheet/question-sheet.h"
#include "ui/shell/refresh-window.h"
#include "ui/sidebar/sidebar.h"
#include "ui/work/work-area.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

RootView::RootView(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), sidebar_(new Sidebar(practice, this)), workArea_(new WorkArea(practice, this)),
      loadError_(new QWidget(this)), loadErrorText_(new QLabel(loadError_)),
      slide_(new Spring(slideResponse, practice.kept().sidebarOpen ? 1 : 0, this))
{
    setMinimumSize(minimum);
    loadError_->setObjectName(QStringLiteral("loadError"));
    loadErrorText_->setObjectName(QStringLiteral("loadErrorText"));

    loadError_->setAutoFillBackground(true);
    QPalette card = loadError_->palette();
    card.setColor(QPalette::Window, Theme::card());
    card.setColor(QPalette::WindowText, Theme::ink());
    loadError_->setPalette(card);
    loadErrorText_->setFont(Theme::font("Spectral-Regular", 15));
    loadErrorText_->setWordWrap(true);
    loadErrorText_->setTextFormat(Qt::PlainText); // the reason may quote the broken file
    loadErrorText_->setPalette(card);
    auto* padding = new QVBoxLayout(loadError_);
    padding->setContentsMargins(errorPadding, errorPadding, errorPadding, errorPadding);
    padding->addWidget(loadErrorText_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With WindowShortcut, Escape fires anywhere in this window, not only while this widget has
    // focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, &practice_, &Practice::escape);

    // Each time the application comes back to the front the bank is refreshed; with practice_ as
    // the context object, the connection ends when that object is destroyed.
    connect(qApp, &QGuiApplication::applicationStateChanged, &practice_, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            practice_.refreshBank();
    });
    connect(slide_, &Spring::valueChanged, this, &RootView::place);
    followKept(this, practice_, &RootView::followSidebar, &Kept::sidebarOpen);
    connect(&practice_, &Practice::loadErrorChanged, this, &RootView::showLoadError);
    connect(&practice_, &Practice::refreshingChanged, this, &RootView::followRefreshing);
    connect(&practice_, &Practice::sheetChanged, this, &RootView::followSheet);

    // Signals only report later changes, so each handler runs once here to match the engine's
    // state at construction.
    showLoadError();
    place();
    followRefreshing();
    followSheet();
}

int RootView::sheetHeight(double windowHeight)
{
    // The window's height less 90, kept within 420 to 760: 900 gives 810, clamped to 760; 700
    // gives 610; 480 gives 390, raised to 420.
    return int(std::clamp(windowHeight - sheetGap, double(sheetShortest), double(sheetTallest)));
}

// The sidebar slides in from the leading edge; the work area takes the width it leaves.
void RootView::place()
{
    // At slide 0 the sidebar sits wholly past the leading edge at x = -Sidebar::width and is
    // hidden so it takes no input; at 1 it sits at 0 and the work area starts at Sidebar::width.
    const int shown = qRound(Sidebar::width * slide_->value());
    sidebar_->setGeometry(shown - Sidebar::width, 0, Sidebar::width, height());
    sidebar_->setVisible(shown > 0);
    workArea_->setGeometry(shown, 0, width() - shown, height());

    if (!loadError_->isHidden()) {
        // The text is at most 560 wide, and otherwise the width less the margin and padding on
        // both sides (96 in all), but never below 1. A 1100 wide view gives 1004, so 560, and a
        // card 608 wide.
        const int textWidth = std::min(errorTextWidth, std::max(1, width() - 2 * errorMargin - 2 * errorPadding));
        const int textHeight = loadErrorText_->heightForWidth(textWidth);
        const QSize panel(textWidth + 2 * errorPadding,
                          std::max(textHeight, loadErrorText_->sizeHint().height()) + 2 * errorPadding);
        loadError_->setGeometry(QRect(QPoint((width() - panel.width()) / 2, (height() - panel.height()) / 2), panel));
        // Keeps the card above the sidebar and the work area.
        loadError_->raise();
    }
}

void RootView::showLoadError()
{
    const std::optional<QString>& error = practice_.loadError();
    // The text is emptied when there is no error. place() sizes the card only while it is shown,
    // so it runs after the visibility is set.
    loadErrorText_->setText(error ? "The questions could not be read: " + *error : QString());
    loadError_->setVisible(error.has_value());
    place();
}

void RootView::followSidebar()
{
    const double target = practice_.kept().sidebarOpen ? 1 : 0;
    // Skips calling moveTo when the spring already heads for this target.
    if (slide_->target() != target)
        slide_->moveTo(target);
}

// A window-modal sheet over this window holding `content`, its size set by the content.
QDialog* RootView::sheet(QWidget* content)
{
    // Parented to the top-level window and deleted when closed; that deletion is why refreshSheet_
    // and questionSheet_ are QPointers, which become null then.
    auto* dialog = new QDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoFillBackground(true);
    QPalette card = dialog->palette();
    card.setColor(QPalette::Window, Theme::card());
    dialog->setPalette(card);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return dialog;
}

// Shown while a refresh is on; however the sheet goes away, the refresh is closed with it.
void RootView::followRefreshing()
{
    const bool wanted = practice_.refreshing().has_value();
    if (wanted && !refreshSheet_) {
        refreshSheet_ = sheet(new RefreshWindow(practice_));
        refreshSheet_->setObjectName(QStringLiteral("refreshSheet"));
        refreshSheet_->setWindowTitle("Refresh Questions");
        // The dialog's size follows its content's size hint.
        refreshSheet_->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // finished fires however the dialog closes, including the close() below when the refresh
        // ends, so closeRefresh is called in every case.
        connect(refreshSheet_, &QDialog::finished, this, [this] {
            refreshSheet_ = nullptr;
            practice_.closeRefresh();
        });
        refreshSheet_->open();
    } else if (!wanted && refreshSheet_) {
        refreshSheet_->close();
    }
}

// Shown while a subject is set; dismissing the sheet clears the subject.
void RootView::followSheet()
{
    const std::optional<SheetSubject>& subject = practice_.sheet();
    // A changed or cleared subject closes the old sheet. Its finished connection is cut first, so
    // closing it cannot call setSheet(nullopt) and wipe the new subject.
    if (questionSheet_ && (!subject || subject != sheetShown_)) {
        QDialog* old = questionSheet_;
        questionSheet_ = nullptr;
        disconnect(old, &QDialog::finished, this, nullptr);
        old->close();
    }
    // Remembered so the next call can tell whether the subject changed.
    sheetShown_ = subject;
    if (!subject)
        return;
    // A sheet already showing this same subject is left open.
    if (!questionSheet_) {
        auto* content = new QuestionSheet(practice_, *subject);
        questionSheet_ = sheet(content);
        questionSheet_->setObjectName(QStringLiteral("questionSheet"));
        questionSheet_->setWindowTitle("Questions");
        // windowHeight_ is the height last seen in resizeEvent, and 900 before the first resize.
        questionSheet_->setFixedSize(QuestionSheet::width, sheetHeight(windowHeight_));
        // done rejects the dialog, which fires finished and so clears the subject.
        connect(content, &QuestionSheet::done, questionSheet_, &QDialog::reject);
        connect(questionSheet_, &QDialog::finished, this, [this] {
            questionSheet_ = nullptr;
            practice_.setSheet(std::nullopt);
        });
        questionSheet_->open();
    }
}

void RootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Records this view's own height, not the top-level window's; an open question sheet is
    // resized to follow it.
    windowHeight_ = height();
    if (questionSheet_)
        questionSheet_->setFixedSize(QuestionSheet::width, sheetHeight(windowHeight_));
    place();
}

void RootView::paintEvent(QPaintEvent*)
{
    // Paints the whole view in the theme's editor colour.
    QPainter(this).fillRect(rect(), Theme::editor());
}
