#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QPoint>

#include <optional>

// The test's end of the simulated R74's control channel (the socket named by
// QUORVIX_R74SIM_CONTROL in the process that loaded the simulator). Each
// request opens a connection, sends one line and reads the whole answer.
class SimControlClient
{
public:
    explicit SimControlClient(const QString& socketPath);

    // The answer's lines after "ok N", or nothing on "error ..." (kept in
    // lastError()) or when the channel does not answer in time.
    std::optional<QStringList> request(const QByteArray& line, int timeoutMs = 10000);
    QString lastError() const { return mLastError; }

    std::optional<int> parameter(unsigned device, unsigned id);
    bool reportParameter(unsigned device, unsigned id, int value);
    // Holds a level channel ("0x2101" IN 1 ...) at tenths of a decibel in
    // the device's rounds of levels; no value gives it its own wave back.
    bool holdLevel(unsigned device, unsigned id, std::optional<int> tenths);
    bool setPlugged(bool plugged);
    QStringList callLog();
    // "0x2104 33" each: the reports the device received.
    QStringList receivedReports();
    bool clearReceivedReports();

    // The input face: the program's widgets by path ("window/child/child#n",
    // "*" first for the active modal box; see simulator/SimInputFace.h).
    // Input is answered once the widget is found, before its effect: wait
    // for the effect with QTRY_* on a query or on the received reports.
    bool click(const QString& path);
    bool click(const QString& path, QPoint at);
    bool doubleClick(const QString& path);
    bool type(const QString& path, const QString& text);
    bool key(const QString& path, const QString& name);
    bool wheel(const QString& path, int steps);
    bool drag(const QString& path, QPoint by);
    bool chooseComboItem(const QString& path, const QString& item);
    // "objectName\tclassName\ttitle\tmodal|-" per visible window, the modal one first.
    QStringList windows();
    // className, visible, enabled, text, checked ("1"/"0", "-" when not
    // checkable); nothing when there is no such widget.
    std::optional<QStringList> widget(const QString& path);
    // The widget's shown text (field 4 of widget()), or nothing.
    std::optional<QString> widgetText(const QString& path);
    QStringList texts(const QString& path);
    std::optional<QString> property(const QString& path, const QByteArray& name);

private:
    bool input(const QByteArray& line);
    static QString unescaped(const QString& text);

    QString mPath;
    QString mLastError;
};
