#include "ui/work/track-link.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

std::optional<qint64> trackNumber(const QString& link)
{
    // Read from the text: as an address, "tavolin-track://198" would have its host taken for
    // an IPv4 address and written "0.0.0.198".
    static const QRegularExpression address(QStringLiteral("^tavolin-track://([+-]?[0-9]+)(?:[/?#].*)?$"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = address.match(link);
    if (!match.hasMatch())
        return std::nullopt;
    bool whole = false;
    const qint64 number = match.captured(1).toLongLong(&whole);
    if (!whole)
        return std::nullopt; // beyond 64 bits
    return number;
}

void openLink(const QString& link, const std::function<void(qint64)>& onTrack)
{
    if (const std::optional<qint64> number = trackNumber(link)) {
        onTrack(*number);
        return;
    }
    const QUrl address(link);
    if (address.isValid()) // Qt would hand even a broken one to a scheme's registered handler
        QDesktopServices::openUrl(address);
}
