#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/InputBase.h"
#include "strips/StripCloseButton.h"

#include <QFont>

class QFrame;
class QGridLayout;
class QLineEdit;
class StripNameField;
class VolumeMeterS1M8;

// The small strip of the ducking dialog: a read-only name field over a
// two-channel meter, IN 1 on the left and IN 2 on the right. It keeps no
// values of its own: solo, mute, apply, load and settings do nothing, and
// the dialog stores the name it reports.
class R74_PrivateWidget1_1 : public InputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    static constexpr int kNamePointSize = 9;
    static constexpr int kNameWidthOffset = 10;

    explicit R74_PrivateWidget1_1(QWidget* parent = nullptr, const QString& name = QString());
    ~R74_PrivateWidget1_1() override;

    void saveValue(QAnyStringView key, const QVariant& value) override { InputBase::saveValue(key, value); }

    void setChannelName(const QString& name, bool notify = false);
    void setFont(const QFont& font);
    void setVolumeLeft(int level);
    void setVolumeRight(int level);

    QLineEdit* nameField() const { return lineEdit; }
    VolumeMeterS1M8* meter() const { return widgetVolumeMeter; }
    QPushButton* closeButtonWidget() const;

    void showSolo(bool) override { }
    void showMute(bool) override { }
    void pressSolo(bool) override { }
    void pressMute(bool) override { }
    bool isSolo() const override { return false; }
    bool isMute() const override { return false; }

    void loadFromWorkspace() override { }
    void settingsChanged(QString, QString, QString) override { }

public slots:
    void apply() override { }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();

    QFont mFont;
    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QLineEdit* lineEdit = nullptr;
    VolumeMeterS1M8* widgetVolumeMeter = nullptr;
    StripNameField* mNameField = nullptr;
};
