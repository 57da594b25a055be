#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for update tests. Each path answers
// as its Route says; unknown paths give 404.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int delayMs = 0;           // wait before answering
        bool sendLength = true;    // Content-Length header
        bool chunked = false;      // Transfer-Encoding: chunked
        int chunkSize = 4096;
        qint64 truncateAt = -1;    // close after this many body bytes
        bool dropConnection = false; // close without any answer
        QByteArray location;       // Location header (redirects)
    };

    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    bool start();
    quint16 port() const;
    QString url(const QString& path) const;

    void setRoute(const QString& path, const Route& route);
    void setBody(const QString& path, const QByteArray& body);
    QStringList requestedPaths() const { return mRequested; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& path);
    static void sendBody(QTcpSocket* socket, const Route& route);

    QTcpServer* mServer = nullptr;
    QHash<QString, Route> mRoutes;
    QHash<QTcpSocket*, QByteArray> mPending;
    QStringList mRequested;
};
