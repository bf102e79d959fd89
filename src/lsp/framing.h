#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// Messages of the language server protocol on a byte stream: each a JSON body after a
// "Content-Length: N" header and an empty line.

// The message with its header, ready to write.
QByteArray framed(const QJsonObject& message);

// Takes the server's bytes as they come and hands out whole bodies, in order.
class FrameReader {
public:
    // A body larger than this is taken for a broken stream, not waited for.
    static constexpr qsizetype largestBody = 64 << 20;

    void append(const QByteArray& bytes) { pending += bytes; }

    // The next whole body; nothing until all its bytes have come, or once broken.
    std::optional<QByteArray> next();

    // A header without a usable length was met: nothing more can be read from this stream.
    bool broken() const { return isBroken; }

private:
    QByteArray pending;
    bool isBroken = false;
};
