#include "engine/site.h"
#include "refresh-files.h"
#include "site-tls.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Debian's nginx serving one folder on a free loopback port, over HTTPS with the loopback
// certificate when asked, with every path it writes (pid, logs, temporary files) in its
// own temporary folder. Stopped when destroyed.
class Nginx {
public:
    explicit Nginx(bool secure = false)
        : secure(secure)
    {
        QDir(dir.path()).mkpath("www/assets/practice");
        QDir(dir.path()).mkpath("temp");
        port = freePort();
        put("cert.pem", loopbackCertificate);
        put("key.pem", loopbackKey);
        const QString listen = secure
            ? QStringLiteral("listen 127.0.0.1:%1 ssl; ssl_certificate %2/cert.pem; ssl_certificate_key %2/key.pem;")
                  .arg(port).arg(dir.path())
            : QStringLiteral("listen 127.0.0.1:%1;").arg(port);
        QFile config(dir.filePath("nginx.conf"));
        config.open(QIODevice::WriteOnly);
        const QString temp = dir.filePath("temp");
        config.write(QStringLiteral(
            "daemon off;\n"
            "master_process off;\n"
            "pid %1/nginx.pid;\n"
            "error_log %1/error.log;\n"
            "events { worker_connections 16; }\n"
            "http {\n"
            "  access_log off;\n"
            "  client_body_temp_path %2/body;\n"
            "  proxy_temp_path %2/proxy;\n"
            "  fastcgi_temp_path %2/fastcgi;\n"
            "  uwsgi_temp_path %2/uwsgi;\n"
            "  scgi_temp_path %2/scgi;\n"
            "  server { %3 root %1/www; }\n"
            "}\n").arg(dir.path(), temp, listen).toUtf8());
        config.close();
        process.start(QStringLiteral("/usr/sbin/nginx"),
                      {"-p", dir.path(), "-c", dir.filePath("nginx.conf"), "-e", dir.filePath("error.log")});
    }

    ~Nginx()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }

    // Waits until nginx takes connections.
    bool ready()
    {
        for (int tries = 0; tries < 100; ++tries) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QString log() const
    {
        QFile file(dir.filePath("error.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void serve(const QByteArray& questions) { put("www/assets/practice/mac.json", questions); }

    QUrl url() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(secure ? "https" : "http").arg(port));
    }

private:
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    bool secure = false;
    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
};

std::optional<SiteAnswer> awaitAnswer(SiteRequest* request)
{
    std::optional<SiteAnswer> got;
    QEventLoop loop;
    QObject::connect(request, &SiteRequest::answered, &loop, [&](const SiteAnswer& answer) {
        got = answer;
        loop.quit();
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    loop.exec();
    return got;
}

TEST(SiteWithNginx, KeepsTheTagThenHearsSameThenTakesTheChangedFile)
{
    ASSERT_TRUE(QFile::exists("/usr/sbin/nginx")) << "nginx-light is installed by scripts/setup";
    Nginx nginx;
    const QByteArray first = questionsFile(numbered(1, 3));
    nginx.serve(first);
    ASSERT_TRUE(nginx.ready()) << nginx.log().toStdString();

    QTemporaryDir folder;
    const QString bankFile = folder.filePath("mac.json"), bankTag = folder.filePath("mac.json.etag");
    QNetworkAccessManager network;

    // First ask: no copy, so no tag; the file comes with nginx's tag, and both are kept.
    auto answer = awaitAnswer(ask(network, nginx.url(), keptTag(bankFile, bankTag)));
    ASSERT_TRUE(answer && answer->fresh());
    ASSERT_TRUE(answer->fresh()->etag);
    EXPECT_EQ(answer->fresh()->bank.questions.size(), 3);
    keep(*answer->fresh(), bankFile, bankTag);
    const std::optional<QString> tag = keptTag(bankFile, bankTag);
    EXPECT_EQ(tag, answer->fresh()->etag);

    // Second ask: the kept tag still matches.
    answer = awaitAnswer(ask(network, nginx.url(), tag));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->same());

    // The file changes on the server: the same tag now brings the new file.
    nginx.serve(questionsFile(numbered(1, 5)));
    answer = awaitAnswer(ask(network, nginx.url(), tag));
    ASSERT_TRUE(answer && answer->fresh());
    EXPECT_EQ(answer->fresh()->bank.questions.size(), 5);
    ASSERT_TRUE(answer->fresh()->etag);
    EXPECT_NE(answer->fresh()->etag, tag);
}

TEST(SiteWithNginx, AsksOverHttpsThroughQtsTlsBackend)
{
    ASSERT_TRUE(QSslSocket::supportsSsl()) << "Qt's OpenSSL backend needs libssl3";
    Nginx nginx(true);
    nginx.serve(questionsFile(numbered(1, 3)));
    ASSERT_TRUE(nginx.ready()) << nginx.log().toStdString();
    QNetworkAccessManager network;

    // Not trusted yet: the handshake fails and says so.
    auto answer = awaitAnswer(ask(network, nginx.url(), {}));
    ASSERT_TRUE(answer && answer->failed());
    EXPECT_FALSE(answer->failed()->reason.isEmpty());

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration before = trusting;
    trusting.addCaCertificates(QSslCertificate::fromData(loopbackCertificate));
    QSslConfiguration::setDefaultConfiguration(trusting);
    QNetworkAccessManager trustingNetwork; // a fresh manager holds no connection made before
    answer = awaitAnswer(ask(trustingNetwork, nginx.url(), {}));
    QSslConfiguration::setDefaultConfiguration(before);

    ASSERT_TRUE(answer && answer->fresh()) << (answer && answer->failed() ? answer->failed()->reason.toStdString() : "");
    EXPECT_EQ(answer->fresh()->bank.questions.size(), 3);
    EXPECT_TRUE(answer->fresh()->etag);
}

} // namespace
