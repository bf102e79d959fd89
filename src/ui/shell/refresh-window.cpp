/*
 * Shows a refresh's progress in a fixed-width panel driven by two clocks. redraw() runs on each
 * refreshingChanged and sets the message, its colour, the line's dimming and the button's title; a
 * 16 ms timer, running only while the window is shown, calls frame() to move the line and the byte
 * count. Both read the engine each time rather than keeping state of their own. The one button
 * closes the refresh through the engine whatever its title, and Escape clicks it.
 */
#include "ui/shell/refresh-window.h"

#include "engine/practice.h"
#include "ui/kit/bar.h"
#include "ui/kit/framed-button-style.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/text-label.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

RefreshWindow::RefreshWindow(Practice& practice, QWidget* parent)
    : QWidget(parent), practice_(practice), message_(new QLabel(this)), line_(new Bar(0, 3, false, false, this)),
      bytes_(textLabel({}, Theme::noteFont(), Theme::ink3(), this)), button_(new FramedButtonStyle("Cancel", Theme::accent(), this)),
      frames_(new QTimer(this))
{
    // The width is fixed because redraw() measures the message's wrapped height against it: 460
    // less the 28 and 24 side margins leaves 408.
    setFixedWidth(460);
    message_->setObjectName(QStringLiteral("message"));
    bytes_->setObjectName(QStringLiteral("bytes"));

    message_->setFont(Theme::font("Spectral-Regular", 15.5));
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText); // the reason may quote the site or the network
    message_->setMinimumHeight(44);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bytes_, 0, Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(button_, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 22, 24, 20);
    column->setSpacing(0);
    column->addWidget(SmallCaps::caption("Refresh Questions", Theme::ink3(), this));
    column->addSpacing(9);
    column->addWidget(message_);
    column->addSpacing(14);
    column->addWidget(line_);
    column->addSpacing(14);
    column->addLayout(row);

    // Either title closes the window: Cancel stops the request, OK has nothing left to stop.
    connect(button_, &QAbstractButton::clicked, &practice_, &Practice::closeRefresh);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while this window or one of its children has the focus, and it clicks the
    // button rather than calling closeRefresh itself, so it takes the same path as a click under
    // either title.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, button_, &QAbstractButton::click);

    // 16 ms gives about sixty frames a second.
    frames_->setInterval(16);
    connect(frames_, &QTimer::timeout, this, &RefreshWindow::frame);
    connect(&practice_, &Practice::refreshingChanged, this, &RefreshWindow::redraw);
    // Filled once at construction, so that the first showing has text before any signal arrives.
    redraw();
}

QString RefreshWindow::message(const std::optional<Refreshing>& refreshing)
{
    // Once an outcome is set it replaces the asking sentence; with no refresh at all, the source
    // falls back to "the site".
    if (refreshing && refreshing->outcome)
        return *refreshing->outcome;
    return "Asking " + (refreshing ? refreshing->source : QString("the site")) + " for the questions.";
}

QString RefreshWindow::buttonTitle(const std::optional<Refreshing>& refreshing)
{
    // The title is Cancel until the engine marks the refresh ended, then OK.
    return refreshing && refreshing->ended ? "OK" : "Cancel";
}

void RefreshWindow::redraw()
{
    const std::optional<Refreshing>& refreshing = practice_.refreshing();
    const bool failed = refreshing && refreshing->failed;
    message_->setText(message(refreshing));
    // The sentence wraps inside the fixed width; the window grows to show all of it.
    message_->setMinimumHeight(qMax(44, message_->heightForWidth(460 - 28 - 24)));
    QPalette ink = message_->palette();
    // A failed refresh sets the message in full ink and dims the line.
    ink.setColor(QPalette::WindowText, failed ? Theme::ink() : Theme::ink2());
    message_->setPalette(ink);
    line_->setDim(failed);
    button_->setText(buttonTitle(refreshing));
    // The new title may change the button's width, so the layout is told to measure it again.
    button_->updateGeometry();
    // frame() also runs here, so that the line and the counter match the new state without waiting
    // for the timer, which may be stopped.
    frame();
    // adjustSize runs only when this is its own top-level window; as a child widget, its parent
    // places it.
    if (isWindow())
        adjustSize();
}

// One frame of the timeline: the line and the counter as they stand at this moment.
void RefreshWindow::frame()
{
    line_->setFraction(practice_.refreshLine(QDateTime::currentDateTime()));
    bytes_->setText(practice_.refreshBytes().value_or(" "));
}

void RefreshWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Frames tick only while the window is shown, so a hidden window does no timer work.
    frames_->start();
}

void RefreshWindow::hideEvent(QHideEvent* event)
{
    frames_->stop();
    QWidget::hideEvent(event);
}

void RefreshWindow::paintEvent(QPaintEvent*)
{
    // The card colour fills the whole rect, because a plain QWidget paints no background of its
    // own.
    QPainter(this).fillRect(rect(), Theme::card());
}
