/*
 * Builds a question's prompt as a column of widgets from the parts that DescriptionPart::read
 * finds in the text. Paragraphs become selectable rich-text labels, labels become small-capital
 * captions, code becomes ExampleCode widgets, and lists become rows, each a marker beside a
 * paragraph. Each part gets the space above it that `spacing` works out from its own kind and the
 * kind before it. Links in paragraphs go through openLink, whose track callback is re-emitted as
 * trackRequested.
 */
#include "ui/work/description.h"

#include "text/description.h"
#include "ui/kit/column.h"
#include "ui/kit/small-caps.h"
#include "ui/kit/theme.h"
#include "ui/work/example-code.h"
#include "ui/work/paragraph.h"
#include "ui/work/track-link.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Caps the widget's width at the measure rounded down, so 512.7 gives 512; with no measure the
// widget may widen freely.
QWidget* measured(QWidget* widget, std::optional<qreal> measure)
{
    if (measure)
        widget->setMaximumWidth(int(std::floor(*measure)));
    return widget;
}

// Rich text with 2 points between its lines.
QString spaced(const QString& html)
{
    return QStringLiteral("<p style=\"margin:0; -qt-line-height-type:line-distance; line-height:2px\">") + html +
           QStringLiteral("</p>");
}

} // namespace

Description::Description(const QString& text, qreal size, std::optional<qreal> measure, QWidget* parent)
    : Column(parent), text_(text), size_(size), measure_(measure)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QList<DescriptionPart> parts = DescriptionPart::read(text);
    // `spacing` reads the same text with the same reader, so `above` holds one entry per part and
    // index i matches in both lists.
    const QList<int> above = spacing(text, size);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const DescriptionPart& part = parts.at(i);
        QWidget* widget = nullptr;
        switch (part.kind) {
        case DescriptionPart::Kind::paragraph:
            widget = measured(paragraph(part.text), measure);
            break;
        case DescriptionPart::Kind::label:
            widget = SmallCaps::caption(part.text, Theme::ink3());
            break;
        case DescriptionPart::Kind::code:
            widget = new ExampleCode(part.text);
            break;
        case DescriptionPart::Kind::list: {
            widget = measured(new Column, measure);
            auto* rows = new QVBoxLayout(widget);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(5);
            for (const DescriptionPart::Item& item : part.items) {
                auto* row = new QHBoxLayout;
                row->setSpacing(0);
                // An item with a number shows that number as its marker; one without shows a
                // bullet.
                auto* marker = new QLabel(item.number.value_or(QStringLiteral("•")));
                marker->setFont(Theme::font(QStringLiteral("Spectral-Regular"), size));
                QPalette colours = marker->palette();
                colours.setColor(QPalette::WindowText, Theme::ink3());
                marker->setPalette(colours);
                // A number gets half as much room again as a bullet: at size 14 a number's marker
                // is 21 wide and a bullet's is 14.
                marker->setFixedWidth(int(std::round(item.number ? size * 1.5 : size)));
                marker->setAlignment(Qt::AlignLeading | Qt::AlignTop);
                row->addWidget(marker, 0, Qt::AlignTop);
                row->addWidget(paragraph(item.text), 1, Qt::AlignTop);
                rows->addLayout(row);
            }
            break;
        }
        }
        // The first part always gets 0, and a zero adds no spacer item at all.
        if (above.at(i) > 0)
            column->addSpacing(above.at(i));
        // Labels keep their own width; the rest fill the room up to their measure.
        if (part.kind == DescriptionPart::Kind::label)
            column->addWidget(widget, 0, Qt::AlignLeading);
        else
            column->addWidget(widget);
        widget->setObjectName(QStringLiteral("part"));
    }
}

// A label takes round(size × 1.3) above it, whatever comes before it. Otherwise a part after a
// label takes 9, a part after code takes 10, and any other part takes round(size × 0.7). At size
// 14 that gives 18 above a label and 10 between two paragraphs.
QList<int> Description::spacing(const QString& text, qreal size)
{
    using Kind = DescriptionPart::Kind;
    const QList<DescriptionPart> parts = DescriptionPart::read(text);
    QList<int> above;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i == 0)
            above.append(0);
        else if (parts.at(i).kind == Kind::label)
            above.append(int(std::round(size * 1.3)));
        else if (parts.at(i - 1).kind == Kind::label)
            above.append(9);
        else if (parts.at(i - 1).kind == Kind::code)
            above.append(10);
        else
            above.append(int(std::round(size * 0.7)));
    }
    return above;
}

QLabel* Description::paragraph(const QString& text)
{
    // The text goes through prose at the description's own size, and then through spaced.
    auto* label = new Paragraph(spaced(prose(text, size_)));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // Qt does not open links itself, so every click reaches linkActivated and openLink decides
    // what it means.
    label->setOpenExternalLinks(false);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Theme::ink());
    colours.setColor(QPalette::Text, Theme::ink());
    colours.setColor(QPalette::Link, Theme::ink()); // a link differs by its underline alone
    colours.setColor(QPalette::LinkVisited, Theme::ink());
    label->setPalette(colours);
    connect(label, &QLabel::linkActivated, this,
            [this](const QString& link) { openLink(link, [this](qint64 number) { emit trackRequested(number); }); });
    return label;
}
