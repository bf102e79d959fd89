#pragma once

#include "ui/kit/quiet-button-style.h"

#include <functional>

// A quiet button that puts a text on the clipboard and reads "Copied" for a moment after.
class CopyButton : public QuietButtonStyle
{
    Q_OBJECT
public:
    static constexpr int copiedFor = 1600; // milliseconds

    CopyButton(const QString& label, const QString& help, std::function<QString()> text,
               QWidget* parent = nullptr);

    QString label() const { return label_; }
    bool copied() const { return copied_; }

private:
    void copy();
    void setCopied(bool copied);

    QString label_;
    std::function<QString()> text_;
    bool copied_ = false;
};
