/*
 * Serves scripted HTTP replies on a local port. accept hooks every new socket, serve collects
 * bytes until the headers end, parses the request line and headers, and records the request.
 * Request number n gets reply n, clamped to the last reply. answer writes the reply in the way the
 * script asks, and held replies keep their socket in holding until release writes the rest.
 */
#include "http-server.h"

#include <sys/socket.h>

namespace {

// Status codes not listed here get a generic reason phrase.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A zero linger makes close send a reset instead of an orderly end.
void resetOnClose(QTcpSocket* socket)
{
    // Linger switched on with a timeout of zero seconds.
    const linger immediate{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediate, sizeof immediate);
}

} // namespace

HttpServer::HttpServer()
{
    // Port 0 lets the system pick a free port, which url reads back.
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &HttpServer::accept);
}

QUrl HttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
}

void HttpServer::script(const QList<Reply>& list)
{
    replies = list;
}

void HttpServer::release()
{
    // QPointer becomes null once a socket that disconnected has been deleted, so those entries are
    // skipped.
    for (auto& [socket, rest] : holding) {
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    holding.clear();
}

void HttpServer::accept()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        // Each socket frees itself when it disconnects.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    }
}

void HttpServer::serve(QTcpSocket* socket)
{
    // A request may come in pieces; it is whole at the blank line (GET has no body).
    const QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
    // The bytes gathered so far are stored on the socket until the blank line arrives; once the
    // request is whole the store is cleared, and any bytes after the blank line are dropped.
    const qsizetype end = seen.indexOf("\r\n\r\n");
    socket->setProperty("seen", end < 0 ? seen : QByteArray());
    if (end < 0)
        return;

    Request request;
    // Lines are split on '\n', and trimming removes the '\r' each one keeps.
    const QList<QByteArray> lines = seen.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // With two replies, the third request gets min(2, 1) = 1, the last reply again. With no
    // replies the index is -1: the request is recorded but never answered.
    const qsizetype index = std::min<qsizetype>(requests.size(), replies.size() - 1);
    requests.append(request);
    if (index >= 0)
        answer(socket, replies[index]);
}

void HttpServer::answer(QTcpSocket* socket, const Reply& reply)
{
    using Way = Reply::Way;
    if (reply.way == Way::silent)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // An unsized reply leaves out Content-Length, so the client can only find the body's end when
    // the connection closes.
    if (reply.way != Way::unsized)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    switch (reply.way) {
    case Way::whole:
    case Way::unsized:
        socket->write(reply.body);
        socket->disconnectFromHost();
        break;
    case Way::reset:
        // Writes half the body and flushes it, so the client receives part of a sized body before
        // the reset.
        socket->write(reply.body.left(reply.body.size() / 2));
        socket->flush();
        resetOnClose(socket);
        socket->abort();
        break;
    case Way::held:
        socket->write(reply.body.left(reply.held));
        socket->flush();
        // The rest of the body waits here until release.
        holding.append({socket, reply.body.mid(reply.held)});
        break;
    case Way::silent:
        break;
    }
}
