/*
 * Answers HTTP requests from a table of routes keyed by path. The bytes of a connection gather in
 * mPending until the request head is complete; then the path is recorded and answer() replies, at
 * once or after the route's delay, and closes the connection. Everything runs on signals and
 * timers, so the thread's event loop has to run while a client waits. Call start() before url(),
 * which needs the port.
 */
#include "support/TestHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TestHttpServer::TestHttpServer(QObject* parent)
    : QObject(parent)
    , mServer(new QTcpServer(this))
{
    connect(mServer, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::start()
{
    // Port 0 lets the system pick a free one, so servers running side by side do not collide.
    return mServer->listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return mServer->serverPort();
}

QString TestHttpServer::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void TestHttpServer::setRoute(const QString& path, const Route& route)
{
    mRoutes.insert(path, route);
}

void TestHttpServer::setBody(const QString& path, const QByteArray& body)
{
    Route route;
    route.body = body;
    setRoute(path, route);
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            mPending.remove(socket);
            // Deleted later because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& pending = mPending[socket];
    pending += socket->readAll();
    // The head may arrive in pieces, and the blank line marks its end.
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
    pending.remove(0, end + 4);
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    mRequested << path;
    // An unknown path gives a default route without delay, so its 404 goes out at once.
    const Route route = mRoutes.value(path);
    if (route.delayMs > 0) {
        // The client may hang up during the delay; the guard is then null and no answer is tried.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(route.delayMs, this, [this, guarded, path] {
            if (guarded)
                answer(guarded, path);
        });
    } else {
        answer(socket, path);
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const QString& path)
{
    if (!mRoutes.contains(path)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        socket->disconnectFromHost();
        return;
    }
    // Looked up again by path, so a route replaced during the delay answers in its new form.
    const Route route = mRoutes.value(path);
    if (route.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\n";
    head += "Content-Type: " + route.contentType + "\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    // With neither header, the end of the body shows only by the connection closing.
    if (route.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (route.sendLength)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    sendBody(socket, route);
    socket->disconnectFromHost();
}

void TestHttpServer::sendBody(QTcpSocket* socket, const Route& route)
{
    // Content-Length still names the full body: 10 bytes cut at 4 announce 10 and send 4.
    const QByteArray body = route.truncateAt >= 0 ? route.body.left(route.truncateAt) : route.body;
    if (!route.chunked) {
        socket->write(body);
        return;
    }
    // Sizes are in hexadecimal: 10000 bytes in chunks of 4096 go out as 1000, 1000 and 710.
    for (qsizetype at = 0; at < body.size(); at += route.chunkSize) {
        const QByteArray chunk = body.mid(at, route.chunkSize);
        socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
    }
    // A cut body gets no closing chunk, so the client can tell that it is incomplete.
    if (route.truncateAt < 0)
        socket->write("0\r\n\r\n");
}
