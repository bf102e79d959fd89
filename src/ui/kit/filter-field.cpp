/*
 * Builds a filter field: a frameless QLineEdit in a row, room at the leading side for a painted
 * filter symbol, and a clear button shown only while there is text. Edits made by typing, by the
 * clear button or by Escape go through edit(), which updates the button and emits filterEdited.
 * setFilter changes the text without emitting. An event filter on the line edit handles Escape and
 * repaints on focus changes, since the border and the symbol follow the focus.
 */
#include "ui/kit/filter-field.h"

#include "ui/kit/styled-button.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

// Measures of the row: the symbol's width, the gap after it and between the children, and the
// padding at each end.
constexpr int symbolWidth = 14;
constexpr int spacing = 8;
constexpr int leading = 9;
constexpr int trailing = 7;

QFont placeholderFont() { return Theme::font(QStringLiteral("Spectral-LightItalic"), 14); }

} // namespace

// The "xmark" button that empties the field: ink under the pointer, ink3 otherwise.
class ClearButton : public StyledButton
{
public:
    explicit ClearButton(QWidget* parent) : StyledButton(parent)
    {
        setObjectName(QStringLiteral("clear"));
        setToolTip(QStringLiteral("Clear the filter"));
        setAccessibleName(QStringLiteral("Clear the filter"));
        setFixedSize(16, 16);
        // Taking no focus keeps a click on the cross from pulling the focus away from the text.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(isDown() ? 0.8 : 1);
        paintCross(painter, QRectF(rect()).center(), 9.5, hovering() ? Theme::ink() : Theme::ink3());
    }
};

FilterField::FilterField(QWidget* parent) : QWidget(parent), text_(new QLineEdit(this)), clear_(new ClearButton(this))
{
    setObjectName(QStringLiteral("filter"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);

    text_->setObjectName(QStringLiteral("text"));
    text_->setFrame(false);
    text_->setFont(Theme::detailFont());
    text_->setTextMargins(0, 0, 0, 0);
    text_->setAccessibleName(QStringLiteral("Filter the problems"));
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, Theme::ink());
    colours.setColor(QPalette::Highlight, Theme::AppKit::selection());
    colours.setColor(QPalette::HighlightedText, Theme::ink());
    text_->setPalette(colours);
    text_->installEventFilter(this);

    auto* row = new QHBoxLayout(this);
    // The left margin of 9 + 14 + 8 = 31 keeps the text clear of the symbol, which is centred at
    // 16.
    row->setContentsMargins(leading + symbolWidth + spacing, 0, trailing, 0);
    row->setSpacing(spacing);
    row->addWidget(text_, 1);
    row->addWidget(clear_);

    connect(text_, &QLineEdit::textEdited, this, &FilterField::edit);
    connect(clear_, &QAbstractButton::clicked, this, [this] {
        // clear() sends no textEdited, so edit is called by hand with the empty filter.
        text_->clear();
        edit({});
    });
    showClear();
}

void FilterField::setFilter(const QString& filter)
{
    // An unchanged filter returns early. setText sends no textEdited, so a filter set from outside
    // never emits filterEdited.
    if (filter == text_->text())
        return;
    text_->setText(filter);
    showClear();
}

QString FilterField::filter() const
{
    return text_->text();
}

bool FilterField::typing() const
{
    return text_->hasFocus();
}

void FilterField::startTyping()
{
    text_->setFocus(Qt::OtherFocusReason);
}

QSize FilterField::sizeHint() const
{
    return QSize(200, height);
}

void FilterField::edit(const QString& filter)
{
    showClear();
    emit filterEdited(filter);
}

void FilterField::showClear()
{
    clear_->setVisible(!text_->text().isEmpty());
    update();
}

bool FilterField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != text_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape belongs to the field while it has the focus, not to the window's shortcut.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape first empties a field that holds text and reports the edit; on an empty field
            // it gives up the focus.
            if (text_->text().isEmpty()) {
                text_->clearFocus();
            } else {
                text_->clear();
                edit({});
            }
            // The press is consumed in both cases, so the line edit does not act on it as well.
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update(); // the border and the symbol follow the focus
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FilterField::mousePressEvent(QMouseEvent* event)
{
    // A press on the padding or the symbol moves the focus into the text.
    startTyping();
    QWidget::mousePressEvent(event);
}

void FilterField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::well());
    painter.setPen(QPen(typing() ? Theme::ink3() : Theme::ruleStrong(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const bool lit = typing() || !text_->text().isEmpty();
    // The symbol is centred 16 points in and half the height down, and is lit while typing or
    // while there is text.
    paintFilterLines(painter, QPointF(leading + symbolWidth / 2.0, height / 2.0), 11.5, lit ? Theme::ink2() : Theme::ink4());

    if (text_->text().isEmpty()) {
        painter.setFont(placeholderFont());
        painter.setPen(Theme::ink4());
        // The placeholder is painted by hand into the line edit's rectangle, which is in the
        // field's coordinates because the edit is a direct child.
        painter.drawText(text_->geometry(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Filter by name, number or topic"));
    }
}
