/*
 * Sits between a caller and a real transport: calls are handed on unchanged, while open attempts
 * and parameter writes are noted on the way. The counters and the report list share one mutex,
 * which is let go before the inner transport is called, so a slow device does not block a test
 * that reads the record.
 */
#include "support/CountingTransport.h"

#include <QDebug>
#include <QTest>

CountingTransport::CountingTransport(std::unique_ptr<HidTransport> inner)
    : mInner(std::move(inner))
{
}

bool CountingTransport::open(unsigned short vendorId, unsigned short productId)
{
    {
        // Counted before the inner open runs, so failed attempts count too.
        std::lock_guard lock(mMutex);
        ++mOpenAttempts;
    }
    return mInner->open(vendorId, productId);
}

int CountingTransport::read(unsigned char* data, std::size_t length, int timeoutMs)
{
    return mInner->read(data, length, timeoutMs);
}

int CountingTransport::write(const unsigned char* data, std::size_t length)
{
    // Report ID first: the identifier sits in bytes 6 and 7, the value
    // (big-endian) in bytes 8 to 11.
    if (length >= 8) {
        // Bytes 0x01 and 0x02 give 0x0102, which is 258. A report of 8 to 11 bytes is recorded
        // with value 0, a shorter one not at all.
        const int id = (data[6] << 8) | data[7];
        const int value = length >= 12
            ? int((quint32(data[8]) << 24) | (quint32(data[9]) << 16) | (quint32(data[10]) << 8) | quint32(data[11]))
            : 0;
        // Recorded before the device answers, so a write that then fails is in the record as well.
        std::lock_guard lock(mMutex);
        ++mWrites[id];
        mReports.append({ id, value });
    }
    return mInner->write(data, length);
}

void CountingTransport::close()
{
    mInner->close();
}

int CountingTransport::writes(int parameter) const
{
    std::lock_guard lock(mMutex);
    return mWrites.value(parameter);
}

int CountingTransport::openAttempts() const
{
    std::lock_guard lock(mMutex);
    return mOpenAttempts;
}

QList<CountingTransport::Report> CountingTransport::reports() const
{
    std::lock_guard lock(mMutex);
    return mReports;
}

QList<int> CountingTransport::valuesOf(int parameter) const
{
    QList<int> values;
    // Loops over a copy, so the lock is not held here.
    for (const Report& report : reports())
        if (report.id == parameter)
            values.append(report.value);
    return values;
}

bool CountingTransport::waitForReports(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return reports().size() >= count; }, timeoutMs);
}

void CountingTransport::reset()
{
    std::lock_guard lock(mMutex);
    mWrites.clear();
    mReports.clear();
    mOpenAttempts = 0;
}

QDebug operator<<(QDebug debug, const CountingTransport::Report& report)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "(0x" << Qt::hex << report.id << ", " << Qt::dec << report.value << ')';
    return debug;
}
