#include "lsp/framing.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

QList<QByteArray> bodiesOf(const QList<QByteArray>& chunks, FrameReader& reader)
{
    QList<QByteArray> bodies;
    for (const QByteArray& chunk : chunks) {
        reader.append(chunk);
        while (const std::optional<QByteArray> body = reader.next())
            bodies.append(*body);
    }
    return bodies;
}

TEST(Framing, AMessageGoesOutWithItsLength)
{
    const QByteArray out = framed({{"id", 1}, {"method", "naïve"}});
    const QByteArray body = QJsonDocument(QJsonObject {{"id", 1}, {"method", "naïve"}}).toJson(QJsonDocument::Compact);
    EXPECT_EQ(out, "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

TEST(Framing, BodiesComeOutWholeHoweverTheBytesArrive)
{
    const QByteArray one = framed({{"id", 1}});
    const QByteArray two = framed({{"id", 2}, {"text", "ü\r\n\r\n"}});
    const struct {
        const char* name;
        QList<QByteArray> chunks;
        QList<QByteArray> bodies;
        bool broken;
    } cases[] = {
        {"one chunk", {one}, {R"({"id":1})"}, false},
        {"two messages in one chunk", {one + two}, {R"({"id":1})", R"({"id":2,"text":"ü\r\n\r\n"})"}, false},
        {"split inside the header", {one.left(7), one.mid(7)}, {R"({"id":1})"}, false},
        {"split inside the body", {two.left(two.size() - 3), two.right(3)}, {R"({"id":2,"text":"ü\r\n\r\n"})"}, false},
        {"a body still coming", {one.left(one.size() - 1)}, {}, false},
        {"other fields, any case", {"content-type: application/vscode-jsonrpc\r\nCONTENT-LENGTH: 2\r\n\r\n{}"}, {"{}"}, false},
        {"no length", {"Content-Type: x\r\n\r\n{}"}, {}, true},
        {"a length that is no number", {"Content-Length: 1x\r\n\r\n{}"}, {}, true},
        {"a length past the largest body", {"Content-Length: 99999999999\r\n\r\n"}, {}, true},
        {"nothing read after a broken one", {"Content-Length: -1\r\n\r\n" + one}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameReader reader;
        EXPECT_EQ(bodiesOf(c.chunks, reader), c.bodies);
        EXPECT_EQ(reader.broken(), c.broken);
    }
}

} // namespace
