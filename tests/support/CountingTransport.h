#pragma once

#include "device/HidTransport.h"

#include <QDebug>
#include <QHash>
#include <QList>

#include <memory>
#include <mutex>

// Passes everything to another transport and keeps what was written: the
// count of reports by parameter identifier and the record of every written
// report in order as (identifier, value). Safe from the Sender thread.
class CountingTransport : public HidTransport
{
public:
    struct Report {
        int id = 0;
        int value = 0;
        bool operator==(const Report& other) const { return id == other.id && value == other.value; }
    };

    explicit CountingTransport(std::unique_ptr<HidTransport> inner);

    bool open(unsigned short vendorId, unsigned short productId) override;
    int read(unsigned char* data, std::size_t length, int timeoutMs) override;
    int write(const unsigned char* data, std::size_t length) override;
    void close() override;

    int writes(int parameter) const;
    int openAttempts() const;
    // Every written report so far, oldest first.
    QList<Report> reports() const;
    // The written reports of one identifier, oldest first.
    QList<int> valuesOf(int parameter) const;
    // Waits (running the event loop) until at least count reports were
    // written since the last reset; false after timeoutMs.
    bool waitForReports(int count, int timeoutMs = 10000) const;
    void reset();

private:
    std::unique_ptr<HidTransport> mInner;
    mutable std::mutex mMutex;
    QHash<int, int> mWrites;
    QList<Report> mReports;
    int mOpenAttempts = 0;
};

QDebug operator<<(QDebug debug, const CountingTransport::Report& report);
