#include "ui/work/track-line.h"

#include "ui/kit/bare-button-style.h"
#include "ui/kit/text-label.h"
#include "ui/kit/text-run.h"
#include "ui/kit/theme.h"
#include "ui/work/paragraph.h"
#include "ui/work/track-link.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Piece = TrackLine::Piece;

// Width in pixels of the accent bar that `Frame` paints from x = 0.
constexpr int barWidth = 2;

// Plain pieces are drawn in ink2 and styled ones in ink; see `html`.
Piece plain(const QString& text) { return {text}; }
Piece styled(const QString& text) { return {text, true}; }

// How many of the track's steps are in the score.
QString done(const Bank::Track& track, const QSet<QString>& right)
{
    // Counts each id of the climb that is in the score. For example, a climb of 5 with 3 of its
    // ids in `right` gives "3".
    const QStringList climb = track.climb();
    return QString::number(std::count_if(climb.cbegin(), climb.cend(), [&right](const QString& id) { return right.contains(id); }));
}

// "A step on the way to LeetCode 35, 75 and 198", each number a link of its own.
QList<Piece> ways(QList<qint64> numbers)
{
    // Sorted so the numbers read in ascending order: {198, 35, 75} gives "…35, 75 and 198". One
    // number gets no separator, and only the last gap gets " and ".
    std::sort(numbers.begin(), numbers.end());
    QList<Piece> pieces{plain(QStringLiteral("A step on the way to LeetCode "))};
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            pieces.append(plain(i == numbers.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ")));
        // A link piece is neither plain nor styled; `html` turns it into an anchor for its number.
        pieces.append(Piece{QString::number(numbers.at(i)), false, numbers.at(i)});
    }
    return pieces;
}

QString html(const QList<Piece>& pieces)
{
    QString out;
    for (const Piece& piece : pieces) {
        // A link's colour is written out: rich text takes the application's, not the label's.
        if (piece.link)
            out += QStringLiteral("<a href=\"tavolin-track://%1\" style=\"color:%2; text-decoration:underline\">%3</a>")
                       .arg(*piece.link)
                       .arg(Theme::ink().name(), piece.text.toHtmlEscaped());
        else
            out += spansHtml({{piece.text, piece.styled ? Theme::ink() : Theme::ink2()}});
    }
    return out;
}

// The pieces' text without markup, used as the button's accessible name.
QString plainText(const QList<Piece>& pieces)
{
    QString out;
    for (const Piece& piece : pieces)
        out += piece.text;
    return out;
}

// The line's ground: the card, with the accent bar down its leading edge.
class Frame : public Column
{
protected:
    // The card is filled first, then the bar over its leading 2 pixels.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::card());
        painter.fillRect(QRect(0, 0, barWidth, height()), Theme::accent());
    }
};

} // namespace

// Three cases. On a track, the line is about the track's top or one of its steps. Off every track,
// it is about a track topped by `id`. Otherwise it lists the tracks that contain `id`.
std::optional<TrackLine::Says> TrackLine::says(const Bank& bank, const QString& id, const Bank::Track* on,
                                               const std::optional<QString>& nextUp, const QSet<QString>& right)
{
    if (on) {
        const QStringList climb = on->climb();
        const QString steps = QString::number(climb.size());
        if (id == on->question) {
            Says line{{styled(QStringLiteral("The top of the track")),
                       plain(": " + done(*on, right) + " of the " + steps + " steps under it done")}};
            // At the top, a click brings `nextUp` into sight. When `nextUp` is missing or is the
            // top itself, the line has neither target and is not a button.
            if (nextUp != on->question)
                line.shows = nextUp;
            return line;
        }
        // On a track but neither its top nor one of its steps: nothing is said, even if other
        // tracks hold the question.
        const qsizetype at = climb.indexOf(id);
        if (at < 0)
            return std::nullopt;
        // For example, `at` 2 on a 5-step climb gives "Step 3 of 5 on the track to LeetCode N",
        // and a click brings this same step into sight.
        return Says{{plain("Step " + QString::number(at + 1) + " of " + steps + " on the track to "),
                     styled("LeetCode " + QString::number(on->number))},
                    id};
    }
    if (const Bank::Track* top = bank.track(id)) {
        // A click goes on the track at its top, by its LeetCode number.
        return Says{{styled(QStringLiteral("Its track")), plain(": " + done(*top, right) + " of " +
                                                                QString::number(top->climb().size()) +
                                                                " steps done. Go on it")},
                    std::nullopt,
                    top->number};
    }
    QList<qint64> numbers;
    for (const Bank::Track& track : bank.tracksContaining(id))
        numbers.append(track.number);
    if (numbers.isEmpty())
        return std::nullopt;
    return Says{ways(numbers)};
}

// Hidden until `setSays` is given a line.
TrackLine::TrackLine(QWidget* parent) : Column(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setHidden(true);
}

void TrackLine::setSays(const std::optional<Says>& says)
{
    // An equal line keeps the widget in place instead of rebuilding it.
    if (says == says_)
        return;
    says_ = says;
    if (shown_) {
        // The old line may be the button whose click brought this change: it goes once the
        // click is over.
        shown_->hide();
        // Detached now, so it no longer lives under this widget; the deletion itself waits for the
        // event loop.
        shown_->setParent(nullptr);
        shown_->deleteLater();
        shown_ = nullptr;
    }
    setHidden(!says);
    if (!says)
        return;
    shown_ = frame(*says);
    if (says->shows || says->goesOn) {
        // The button is built on the card and takes its place as the shown widget.
        auto* button = new BareButtonStyle(shown_);
        button->setObjectName(QStringLiteral("button"));
        button->setAccessibleName(plainText(says->pieces));
        connect(button, &QAbstractButton::clicked, this, [this] {
            // Reads `says_` at the time of the click. `shows` wins when both targets are set.
            if (says_->shows)
                emit stepRequested(*says_->shows);
            else
                emit trackRequested(*says_->goesOn, false);
        });
        shown_ = button;
    }
    layout()->addWidget(shown_);
    // In sight, it shows now, not when the layout would get round to it; out of sight it shows
    // with the window, laid out once at its width rather than first at a guess.
    if (isVisible())
        shown_->show();
}

QWidget* TrackLine::frame(const Says& says)
{
    auto* frame = new Frame;
    QLabel* arrow = textLabel(QStringLiteral("←"), Theme::mono(13, QFont::Medium), Theme::accent(), frame);
    auto* text = new Paragraph(html(says.pieces), frame);
    text->setObjectName(QStringLiteral("text"));
    text->setFont(Theme::detailFont());
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, Theme::ink2());
    text->setPalette(colours);
    // Links respond to the mouse, but the text cannot be selected.
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(text, &QLabel::linkActivated, this,
            [this](const QString& link) { openLink(link, [this](qint64 number) { emit trackRequested(number, true); }); });

    // The arrow and the text share their first baseline.
    const int lift = qRound(QFontMetricsF(text->font()).ascent() - QFontMetricsF(arrow->font()).ascent());
    // For example, a text ascent of 14.6 against an arrow ascent of 12.2 gives a lift of 2, so the
    // arrow moves down 2. A negative lift moves the text down instead.
    arrow->setContentsMargins(0, qMax(0, lift), 0, 0);
    text->setContentsMargins(0, qMax(0, -lift), 0, 0);

    auto* row = new QHBoxLayout(frame);
    // The left margin of 11 includes the 2-pixel bar.
    row->setContentsMargins(11, 9, 12, 9);
    row->setSpacing(8);
    row->addWidget(arrow, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return frame;
}
