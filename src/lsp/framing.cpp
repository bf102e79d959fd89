#include "framing.h"

#include <QJsonDocument>

QByteArray framed(const QJsonObject& message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

std::optional<QByteArray> FrameReader::next()
{
    const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
    if (isBroken || headerEnd < 0)
        return std::nullopt;
    // Other header fields (Content-Type) are allowed and say nothing we need.
    qsizetype length = -1;
    for (const QByteArray& field : pending.left(headerEnd).split('\n')) {
        const qsizetype colon = field.indexOf(':');
        if (colon > 0 && field.left(colon).trimmed().toLower() == "content-length") {
            bool isNumber = false;
            length = field.mid(colon + 1).trimmed().toLongLong(&isNumber);
            if (!isNumber)
                length = -1;
        }
    }
    if (length < 0 || length > largestBody) {
        isBroken = true;
        return std::nullopt;
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (pending.size() - bodyStart < length)
        return std::nullopt;
    QByteArray body = pending.mid(bodyStart, length);
    pending.remove(0, bodyStart + length);
    return body;
}
