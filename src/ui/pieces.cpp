/*
 * Provides small self-painted widgets drawn in the theme's colours, several framed by the
 * one-pixel inner border from frameInside. Most set their own size rule. The text-bearing ones
 * answer height-for-width by measuring with font metrics or a cloned document, so layouts can ask
 * repeatedly without touching what is shown. Setters store the value and call update(); where the
 * size depends on it they also call updateGeometry(), so the layout asks again. Console builds its
 * rows as rich-text labels from coloured runs, and Bar can ease its drawn fill through a Spring it
 * parents.
 */
#include "ui/pieces.h"

#include "text/highlighter.h"
#include "ui/spring.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>
#include <memory>

namespace {

// A 1-point border drawn just inside the widget's edge.
void frameInside(QPainter& painter, const QWidget& widget, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset with one pixel less of size puts a 1-wide pen on the outermost pixel
    // row and column instead of straddling the edge and losing half to clipping.
    painter.drawRect(QRectF(0.5, 0.5, widget.width() - 1, widget.height() - 1));
}

QFont hollowFont() { return Theme::font("Spectral-LightItalic", 14); }
// Caption measures and paints with these same functions, so its size hints match what it draws.
QFont captionLabelFont() { return SmallCaps::capsFont(11, Theme::Caps::medium, 0.22); }
QFont captionNoteFont() { return Theme::font("Spectral-LightItalic", 13.5); }

QString html(const QList<Console::Run>& runs)
{
    // pre-wrap keeps the line's own spaces, and line-distance adds 3 pixels between wrapped lines
    // of one row.
    QString out = "<div style=\"white-space:pre-wrap; -qt-line-height-type:line-distance; "
                  "line-height:3px\">";
    for (const Console::Run& run : runs) {
        // Each run's text is HTML-escaped, so output such as a<b shows literally as a&lt;b rather
        // than as markup; the colour is written as #rrggbb and bold adds weight 700.
        out += QString("<span style=\"color:%1;%2\">%3</span>")
                   .arg(run.color.name(), run.bold ? " font-weight:700;" : "",
                        run.text.toHtmlEscaped());
    }
    return out + "</div>";
}

} // namespace

// Star

Star::Star(bool filled, const QColor& color, QWidget* parent)
    : QWidget(parent), filled_(filled), color_(color)
{
}

const QPainterPath& Star::outline()
{
    // Built on the first call only and shared by every Star: four curves run from the top point
    // through the right, bottom and left points back to the top, each with its control points
    // pulled toward the centre so the sides curve inward.
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(6, 0.3);
        p.cubicTo(6.5, 3.6, 8.1, 5.2, 11.7, 6);
        p.cubicTo(8.1, 6.8, 6.5, 8.4, 6, 11.7);
        p.cubicTo(5.5, 8.4, 3.9, 6.8, 0.3, 6);
        p.cubicTo(3.9, 5.2, 5.5, 3.6, 6, 0.3);
        p.closeSubpath();
        return p;
    }();
    return path;
}

void Star::setFilled(bool filled)
{
    filled_ = filled;
    update();
}

void Star::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Star::paintEvent(QPaintEvent*)
{
    // The 12-unit grid is scaled by the smaller side and centred in the larger; e.g. at 20 × 30
    // the scale is 20/12 and the star moves down by (30 − 20) / 2 = 5.
    const qreal scale = qMin(width(), height()) / 12.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((width() - 12 * scale) / 2, (height() - 12 * scale) / 2);
    painter.scale(scale, scale);
    // The outline pen is 1.1 grid units wide, so it thickens as the star grows.
    if (filled_)
        painter.fillPath(outline(), color_);
    else
        painter.strokePath(outline(), QPen(color_, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Bar

Bar::Bar(double fraction, qreal thick, bool dim, bool eased, QWidget* parent)
    : QWidget(parent), fraction_(fraction), thick_(thick), dim_(dim)
{
    // Height is the thickness rounded up, e.g. 2.5 gives 3, while width follows the layout.
    setFixedHeight(qCeil(thick));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (eased) {
        // When eased, a child Spring starting at the initial fraction supplies the drawn value,
        // and each of its value changes repaints the bar.
        shown_ = new Spring(0.8, fraction, this);
        connect(shown_, &Spring::valueChanged, this, qOverload<>(&QWidget::update));
    }
}

void Bar::setFraction(double fraction)
{
    // fraction_ changes at once while the spring, if any, moves toward it, so fraction() gives the
    // target even while the drawn fill is still catching up.
    fraction_ = fraction;
    if (shown_)
        shown_->moveTo(fraction);
    update();
}

void Bar::setDim(bool dim)
{
    dim_ = dim;
    update();
}

qreal Bar::fillWidth() const
{
    const double shown = shown_ ? shown_->value() : fraction_;
    // A negative value is clamped to no fill; e.g. 0.25 on a 200-pixel bar gives 50.
    return qMax(0.0, shown * width());
}

QSize Bar::sizeHint() const
{
    return QSize(100, qCeil(thick_));
}

void Bar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The 1-pixel rule runs the full width along the top; the fill is painted over it from the
    // left, so the rule shows only beyond the fill.
    painter.fillRect(QRectF(0, 0, width(), 1), Theme::rule());
    painter.fillRect(QRectF(0, 0, fillWidth(), thick_), dim_ ? Theme::ink4() : Theme::accent());
}

// CheckMark

CheckMark::CheckMark(State state, QWidget* parent) : QWidget(parent), state_(state)
{
    setFixedSize(13, 13);
}

void CheckMark::setState(State state)
{
    state_ = state;
    update();
}

void CheckMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(state_ == State::off ? Theme::ink3() : Theme::ink2(), 1));
    // A 12-unit box at half-pixel offsets puts the 1-pixel outline on pixels 0 and 12 of the fixed
    // 13 × 13 widget.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 1.5, 1.5);
    if (state_ == State::some) {
        // The partial state is a 7 × 1.5 bar centred on the box: 3 + 3.5 = 6.5 across and 5.75 +
        // 0.75 = 6.5 down.
        painter.fillRect(QRectF(3, 5.75, 7, 1.5), Theme::ink());
    } else if (state_ == State::on) {
        // A bold tick the size of an 8-point check glyph.
        QPainterPath tick;
        tick.moveTo(3.6, 6.7);
        tick.lineTo(5.6, 8.8);
        tick.lineTo(9.4, 4.2);
        painter.strokePath(tick, QPen(Theme::ink(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

// Hollow

Hollow::Hollow(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    // Setting the font on the widget lets heightForWidth, sizeHint and paintEvent all read the
    // same font().
    setFont(hollowFont());
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void Hollow::setText(const QString& text)
{
    text_ = text;
    updateGeometry();
    update();
}

int Hollow::heightForWidth(int width) const
{
    // Wraps the text in the width less 14 of padding on each side, then adds the 28 back, never
    // going below 74; e.g. wrapped text 40 high gives 68, raised to 74.
    const QRectF text = QFontMetricsF(font()).boundingRect(
        QRectF(0, 0, qMax(1, width - 28), 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text_);
    return qMax(74, qCeil(text.height()) + 28);
}

QSize Hollow::sizeHint() const
{
    // The preferred width holds the whole text on one line plus padding, so the hint's height is
    // the one-line height, at least 74.
    const int width = qCeil(QFontMetricsF(font()).horizontalAdvance(text_)) + 28;
    return QSize(width, heightForWidth(width));
}

void Hollow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen dashes(Theme::ruleStrong(), 1);
    dashes.setDashPattern({4, 3});
    frameInside(painter, *this, dashes);
    painter.setPen(Theme::ink3());
    painter.setFont(font());
    // Drawn inside the same 14-pixel inset that heightForWidth measured with, so the wrapped lines
    // match the height it gave.
    painter.drawText(QRectF(rect()).adjusted(14, 14, -14, -14),
                     Qt::AlignCenter | Qt::TextWordWrap, text_);
}

// CodeBlock

CodeBlock::CodeBlock(const QString& code, qreal size, bool scrolls, QWidget* parent)
    : QWidget(parent), scrolls_(scrolls), text_(new QTextEdit(this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameStyle(QFrame::NoFrame);
    // No vertical scrolling: heightForWidth makes the block tall enough for every line.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(scrolls ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // The editor, its viewport and its base colour are all transparent so the well painted by this
    // widget shows through.
    text_->viewport()->setAutoFillBackground(false);
    text_->setAutoFillBackground(false);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Highlight, Theme::AppKit::selection());
    colours.setBrush(QPalette::HighlightedText, Qt::NoBrush);
    text_->setPalette(colours);

    QTextDocument* document = text_->document();
    // The code loses its surrounding line breaks before it fills the document.
    Highlighter::attributed(document, trimmed(code), size);
    document->setDocumentMargin(0);
    // The inset lives inside the document, so it scrolls sideways with the code.
    QTextFrameFormat inset = document->rootFrame()->frameFormat();
    inset.setTopMargin(12);
    inset.setBottomMargin(12);
    inset.setLeftMargin(14);
    inset.setRightMargin(14);
    document->rootFrame()->setFrameFormat(inset);
    QTextBlockFormat spacing;
    // Adds half the font size of space between lines, e.g. 6.25 at size 12.5.
    spacing.setLineHeight(size * 0.5, QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    document->clearUndoRedoStacks();
    // The sideways scroll range changing can change whether heightForWidth adds a scroll bar's
    // height, so the layout is told to ask again.
    connect(text_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

QString CodeBlock::trimmed(const QString& code)
{
    // Only \n and \r are removed, and only at the two ends; spaces, tabs and inner blank lines
    // stay. E.g. "\n\n  x\r\n" becomes "  x", and a string of nothing but line breaks becomes
    // empty.
    qsizetype from = 0, to = code.size();
    const auto lineBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    while (from < to && lineBreak(code[from]))
        ++from;
    while (to > from && lineBreak(code[to - 1]))
        --to;
    return code.sliced(from, to - from);
}

QString CodeBlock::code() const
{
    return text_->toPlainText();
}

int CodeBlock::heightForWidth(int width) const
{
    // Measure on a copy so that asking does not disturb the shown layout.
    std::unique_ptr<QTextDocument> probe(text_->document()->clone());
    // -1 lays the copy out unwrapped for a scrolling block; otherwise it wraps to the width less
    // the one-pixel frame on each side, never below 1.
    probe->setTextWidth(scrolls_ ? -1 : qMax(1, width - 2));
    // The 2 adds back the frame's pixel at top and bottom.
    int height = qCeil(probe->size().height()) + 2;
    // When the widest line is wider than the room inside the frame, the sideways scroll bar's
    // hinted height goes beneath the text.
    if (scrolls_ && probe->idealWidth() > width - 2)
        height += text_->horizontalScrollBar()->sizeHint().height();
    return height;
}

QSize CodeBlock::sizeHint() const
{
    // The preferred width fits the widest line unwrapped, plus the frame.
    const int width = qCeil(text_->document()->idealWidth()) + 2;
    return QSize(width, heightForWidth(width));
}

void CodeBlock::resizeEvent(QResizeEvent*)
{
    text_->setGeometry(rect().adjusted(1, 1, -1, -1)); // inside the frame
}

void CodeBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::well());
    frameInside(painter, *this, QPen(Theme::ruleSoft(), 1));
}

// Console

Console::Console(const QStringList& lines, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    column->addStretch(); // extra height goes below the last line
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setLines(lines);
}

QList<Console::Run> Console::line(const QString& text)
{
    // ✓ and ✗ are each one UTF-16 unit, so left(1) takes the whole mark and mid(1) the rest of the
    // line.
    if (text.startsWith(QStringLiteral("✓")))
        return {{text.left(1), Theme::accent()}, {text.mid(1), Theme::ink2()}};
    if (text.startsWith(QStringLiteral("✗")))
        return {{text.left(1), Theme::ink(), true}, {text.mid(1), Theme::ink()}};
    return {{text, Theme::ink()}};
}

void Console::setLines(const QStringList& lines)
{
    lines_ = lines;
    // Every old row is deleted and rebuilt, even for lines that did not change.
    qDeleteAll(rows_);
    rows_.clear();
    for (const QString& text : lines) {
        auto* row = new QLabel(html(line(text)), this);
        row->setTextFormat(Qt::RichText);
        row->setFont(Theme::mono(12, QFont::Medium));
        row->setWordWrap(true);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Inserting at the current row count keeps rows in line order, ahead of the stretch the
        // constructor added last.
        static_cast<QVBoxLayout*>(layout())->insertWidget(int(rows_.size()), row);
        row->show(); // counts in the layout at once, not from the next turn of the event loop
        rows_.append(row);
    }
}

void Console::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::well());
    frameInside(painter, *this, QPen(Theme::ruleSoft(), 1));
}

// Caption

Caption::Caption(const QString& label, std::optional<QString> note, QWidget* parent)
    : QWidget(parent), label_(label), note_(std::move(note))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::optional<QString> Caption::note() const
{
    // An empty note counts as no note, so it takes no room and is not drawn.
    if (note_ && !note_->isEmpty())
        return note_;
    return std::nullopt;
}

void Caption::setNote(std::optional<QString> note)
{
    note_ = std::move(note);
    updateGeometry();
    update();
}

// Where the note sits, its first baseline on the label's.
QRectF Caption::noteRect(qreal width) const
{
    const QFontMetricsF labelMetrics(captionLabelFont());
    const QFontMetricsF noteMetrics(captionNoteFont());
    // The shared baseline sits at the taller of the two ascents, so the label and the note's first
    // line sit on one line whichever font rises higher.
    const qreal baseline = qMax(labelMetrics.ascent(), noteMetrics.ascent());
    // The note starts 12 past the end of the label and runs to the right edge, right-aligned and
    // wrapping there.
    const qreal left = labelMetrics.horizontalAdvance(label_) + 12;
    const QRectF box = noteMetrics.boundingRect(QRectF(0, 0, qMax(1.0, width - left), 1e6),
                                                Qt::AlignRight | Qt::TextWordWrap,
                                                note().value_or(""));
    // The top is the shared baseline less the note's own ascent, putting its first baseline on the
    // label's; the height is that of the wrapped note.
    return QRectF(left, baseline - noteMetrics.ascent(), qMax(1.0, width - left), box.height());
}

int Caption::heightForWidth(int width) const
{
    const QFontMetricsF label(captionLabelFont());
    const qreal baseline = qMax(label.ascent(), QFontMetricsF(captionNoteFont()).ascent());
    // Without a note, the height runs from the top to the label's descent below the shared
    // baseline; a wrapping note can push the bottom lower.
    qreal bottom = baseline + label.descent();
    if (note())
        bottom = qMax(bottom, noteRect(width).bottom());
    return qCeil(bottom);
}

QSize Caption::sizeHint() const
{
    const qreal label = QFontMetricsF(captionLabelFont()).horizontalAdvance(label_);
    // The preferred width puts label, 12-pixel gap and note on one line, and counts the note only
    // when note() gives one.
    const qreal note = this->note() ? QFontMetricsF(captionNoteFont()).horizontalAdvance(*note_) + 12 : 0;
    const int width = qCeil(label + note);
    return QSize(width, heightForWidth(width));
}

void Caption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetricsF label(captionLabelFont());
    const qreal baseline = qMax(label.ascent(), QFontMetricsF(captionNoteFont()).ascent());
    painter.setPen(Theme::ink3());
    painter.setFont(captionLabelFont());
    painter.drawText(QPointF(0, baseline), label_);
    if (!note())
        return;
    painter.setFont(captionNoteFont());
    painter.drawText(noteRect(width()), Qt::AlignRight | Qt::TextWordWrap, *note_);
}

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette colours = label->palette();
    // The colour goes in the WindowText role, which QLabel draws its text with; the label belongs
    // to parent, or to the caller when none is given.
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    return label;
}
