#pragma once

#include <QObject>

#include <memory>

class AutoStartEntry;

// Starts the program when the user logs on, through the platform's per-user
// autostart entry.
class AutoStartManager : public QObject
{
    Q_OBJECT

public:
    static AutoStartManager& instance();

    explicit AutoStartManager(QObject* parent = nullptr);
    ~AutoStartManager() override;

    void setAutoStart(bool enable);

private:
    std::unique_ptr<AutoStartEntry> mEntry;
};
