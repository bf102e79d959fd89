#pragma once

#include "bank/bank.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

// The site's answer to one request for the questions file.
struct SiteAnswer {
    // A file newer than the kept copy, already decoded, with the exact bytes received.
    struct New {
        Bank bank;
        QByteArray body;
        std::optional<QString> etag;
    };
    // The request failed; reason is a plain sentence.
    struct Failed {
        QString reason;
    };
    // The site has nothing newer than the kept copy.
    struct Same {};

    std::variant<New, Failed, Same> value;

    const New* fresh() const { return std::get_if<New>(&value); }
    const Failed* failed() const { return std::get_if<Failed>(&value); }
    bool same() const { return std::holds_alternative<Same>(value); }
};

// One GET of the site's questions file, on the calling thread's event loop; the body is
// decoded on the thread pool. It answers once through `answered`, never after `cancel`.
// Made by `ask`; deletes itself once it has answered or was cancelled.
class SiteRequest : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds time{30'000}; // longest quiet spell before giving up
        qint64 bytes = 64 * 1024 * 1024;        // no real questions file comes near this
    };

    // The address of the questions file under the site's address.
    static QUrl address(const QUrl& server);

    SiteRequest(QNetworkAccessManager& network, const QUrl& server,
                const std::optional<QString>& tag, Limits limits, QObject* parent = nullptr);
    ~SiteRequest() override;

    // Aborts the request; its answer is never delivered.
    void cancel();
    bool isCancelled() const { return cancelled; }

    qint64 received() const { return receivedBytes; }
    qint64 expected() const { return expectedBytes; } // -1 while the size is unknown

signals:
    void answered(const SiteAnswer& answer);
    void progressed(qint64 received, qint64 expected);

private:
    void measure();
    void read();
    void done();
    void decoded();
    void answer(const SiteAnswer& answer);

    QPointer<QNetworkReply> reply;
    QFutureWatcher<std::optional<Bank>> decoding;
    Limits limits;
    QByteArray body;
    std::optional<QString> etag;
    qint64 receivedBytes = 0;
    qint64 expectedBytes = -1;
    bool cancelled = false;
    bool tooLarge = false;
};

// Asks the site for its questions file, sending tag (when not empty) so that an unchanged
// file comes back as "same". watch, when given, receives the request from the event loop
// once its download is under way.
SiteRequest* ask(QNetworkAccessManager& network, const QUrl& server,
                 const std::optional<QString>& tag,
                 std::function<void(SiteRequest*)> watch = {},
                 SiteRequest::Limits limits = {}, QObject* parent = nullptr);

// The tag kept with the copy: the tag file's text, but only while the copy itself exists.
std::optional<QString> keptTag(const QString& bankFile, const QString& bankTag);

// Writes a new file and then, when the site sent one, its tag, each atomically; answers
// whether the file was written. A file that cannot be written takes the old tag with it, so
// the next refresh asks for the whole file; an answer without a tag keeps the old tag file.
bool keep(const SiteAnswer::New& answer, const QString& bankFile, const QString& bankTag);
