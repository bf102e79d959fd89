/*
 * On each click, copies the text the callback gives and changes the label to "Copied" for
 * copiedFor milliseconds. setCopied changes the text and geometry only when the state flips.
 */
#include "ui/kit/copy-button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

CopyButton::CopyButton(const QString& label, const QString& help, std::function<QString()> text,
                       QWidget* parent)
    : QuietButtonStyle(label, usualSize, parent), label_(label), text_(std::move(text))
{
    setToolTip(help);
    connect(this, &QAbstractButton::clicked, this, &CopyButton::copy);
}

void CopyButton::copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Without a callback the clipboard gets an empty string.
    clipboard->setText(text_ ? text_() : QString());
    setCopied(true);
    // Every click keeps its own timer; whichever ends first takes "Copied" away.
    QTimer::singleShot(copiedFor, Qt::PreciseTimer, this, [this] { setCopied(false); });
}

void CopyButton::setCopied(bool copied)
{
    if (copied_ == copied)
        return;
    copied_ = copied;
    setText(copied ? QStringLiteral("Copied") : label_);
    // "Copied" may not be as wide as the label, so the layout is asked again.
    updateGeometry();
    update();
}
