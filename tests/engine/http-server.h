#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A scripted HTTP/1.1 server on 127.0.0.1 for the refresh tests. Each request gets the
// next scripted reply; the last one repeats. Every reply closes its connection.
class HttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        enum class Way {
            whole,     // headers with Content-Length, then the body
            unsized,   // no Content-Length: the body ends when the connection closes
            reset,     // half the body, then the connection is reset
            silent,    // reads the request and never answers
            held,      // headers and the first `held` bytes, the rest on release()
        };
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Way way = Way::whole;
        qsizetype held = 0;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    HttpServer();

    QUrl url() const; // http://127.0.0.1:<port>/
    void script(const QList<Reply>& replies);
    void release(); // sends the rest of every held body

    QList<Request> requests;

private:
    void accept();
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Reply& reply);

    QTcpServer server;
    QList<Reply> replies;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> holding;
};
