#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The content of the device connector's window: the pages that tell the user
// what the connector is doing. It knows nothing of devices or updates; the
// connector drives it, and it reports the user's choices as attributeChanged.
class DeviceConnectorViewBase : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceConnectorViewBase(QWidget* parent = nullptr);
    ~DeviceConnectorViewBase() override;

    virtual void setFont(const QFont& font) = 0;
    virtual void setLanguage(const QString& language) = 0;
    virtual void setVersion(const QString& current, const QString& latest) = 0;
    virtual void setProgressText(const QString& text) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setProgressMessages(const QString& text) = 0;
    virtual int currentPage() const = 0;
    virtual void setPage(int index) = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
