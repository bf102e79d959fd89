#include "site.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString noAnswer() { return QStringLiteral("The site sent no answer."); }
QString unreadable() { return QStringLiteral("The questions file the site sent could not be read."); }
QString timedOut() { return QStringLiteral("The request timed out."); }

QString answeredWith(int status)
{
    return QStringLiteral("The site answered ") + QString::number(status) + QStringLiteral(".");
}

QString tooLargeFor(qint64 bytes)
{
    return QStringLiteral("The questions file the site sent is larger than ")
        + QString::number(bytes / (1024 * 1024)) + QStringLiteral(" MB.");
}

// Qt's descriptions carry no final stop; the sentence they end needs one.
QString sentence(QString description)
{
    description = description.trimmed();
    if (description.isEmpty())
        return noAnswer();
    if (!description.endsWith(u'.') && !description.endsWith(u'!') && !description.endsWith(u'?'))
        description += u'.';
    return description;
}

// Errors of the connection itself, as opposed to Qt's reading of an HTTP status.
bool failedToConnect(QNetworkReply::NetworkError error)
{
    const int code = error;
    return (code > 0 && code < 200) || (code > 300 && code < 400);
}

} // namespace

QUrl SiteRequest::address(const QUrl& server)
{
    QUrl url = server;
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("assets/practice/mac.json"));
    return url;
}

SiteRequest::SiteRequest(QNetworkAccessManager& network, const QUrl& server,
                         const std::optional<QString>& tag, Limits limits, QObject* parent)
    : QObject(parent)
    , limits(limits)
{
    QNetworkRequest request(address(server));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(int(limits.time.count()));
    // Asking for the file as it is keeps the byte counts those of the file.
    request.setRawHeader("Accept-Encoding", "identity");
    if (tag && !tag->isEmpty())
        request.setRawHeader("If-None-Match", tag->toUtf8());

    reply = network.get(request);
    connect(reply, &QNetworkReply::metaDataChanged, this, &SiteRequest::measure);
    connect(reply, &QNetworkReply::readyRead, this, &SiteRequest::read);
    connect(reply, &QNetworkReply::finished, this, &SiteRequest::done);
    connect(&decoding, &QFutureWatcher<std::optional<Bank>>::finished, this, &SiteRequest::decoded);
}

SiteRequest::~SiteRequest()
{
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void SiteRequest::cancel()
{
    if (cancelled)
        return;
    cancelled = true;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    deleteLater();
}

// The expected size comes from Content-Length alone: a body without one has none.
void SiteRequest::measure()
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    expectedBytes = length.isValid() && length.toLongLong() > 0 ? length.toLongLong() : -1;
    if (expectedBytes > limits.bytes) {
        tooLarge = true;
        reply->abort();
    }
}

// Bytes are counted as they arrive (Qt's own progress signal is throttled and would miss
// a slow start). Only a 200 body is kept, and only up to the size limit.
void SiteRequest::read()
{
    if (!reply || !reply->isOpen() || tooLarge || cancelled)
        return;
    const QByteArray chunk = reply->readAll();
    receivedBytes += chunk.size();
    emit progressed(receivedBytes, expectedBytes);
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    if (body.size() + chunk.size() > limits.bytes) {
        tooLarge = true;
        body.clear();
        reply->abort();
        return;
    }
    body += chunk;
}

void SiteRequest::done()
{
    if (cancelled || !reply)
        return;
    read();
    const QNetworkReply::NetworkError error = reply->error();
    // Qt gives even a local file a status of 200; only an HTTP exchange has one.
    const QString scheme = reply->url().scheme();
    const QVariant status = scheme == u"http" || scheme == u"https"
        ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)
        : QVariant();
    if (reply->hasRawHeader("ETag"))
        etag = QString::fromUtf8(reply->rawHeader("ETag"));
    const QString description = reply->errorString();
    reply->deleteLater();
    reply = nullptr;

    if (tooLarge)
        return answer({SiteAnswer::Failed{tooLargeFor(limits.bytes)}});
    // Qt stops a request that stays quiet past its transfer limit by cancelling it.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return answer({SiteAnswer::Failed{timedOut()}});
    if (failedToConnect(error))
        return answer({SiteAnswer::Failed{sentence(description)}});
    if (!status.isValid())
        return answer({SiteAnswer::Failed{noAnswer()}});
    const int code = status.toInt();
    if (code == 304)
        return answer({SiteAnswer::Same{}});
    if (code != 200)
        return answer({SiteAnswer::Failed{answeredWith(code)}});
    if (error != QNetworkReply::NoError)
        return answer({SiteAnswer::Failed{sentence(description)}});

    const QByteArray bytes = body;
    decoding.setFuture(QtConcurrent::run([bytes] { return Bank::decode(bytes); }));
}

void SiteRequest::decoded()
{
    if (cancelled)
        return;
    std::optional<Bank> bank = decoding.result();
    if (!bank)
        return answer({SiteAnswer::Failed{unreadable()}});
    answer({SiteAnswer::New{std::move(*bank), body, etag}});
}

void SiteRequest::answer(const SiteAnswer& answer)
{
    emit answered(answer);
    deleteLater();
}

SiteRequest* ask(QNetworkAccessManager& network, const QUrl& server,
                 const std::optional<QString>& tag, std::function<void(SiteRequest*)> watch,
                 SiteRequest::Limits limits, QObject* parent)
{
    auto* request = new SiteRequest(network, server, tag, limits, parent);
    if (watch)
        QMetaObject::invokeMethod(request, [request, watch] { watch(request); }, Qt::QueuedConnection);
    return request;
}

std::optional<QString> keptTag(const QString& bankFile, const QString& bankTag)
{
    if (!QFileInfo(bankFile).isFile())
        return std::nullopt;
    QFile file(bankTag);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

namespace {

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool keep(const SiteAnswer::New& answer, const QString& bankFile, const QString& bankTag)
{
    // The tag names the body beside it: it is written only once that body is in place, and
    // an old one goes when the body could not be written, since the site would answer it
    // "same" and the new file would never come.
    if (!writeAtomically(bankFile, answer.body)) {
        QFile::remove(bankTag);
        return false;
    }
    if (answer.etag)
        writeAtomically(bankTag, answer.etag->toUtf8());
    return true;
}
