#pragma once

#include "strips/compact/CompactInputStrip.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class VolumeMeterS2M1;

// The compact microphone input of the vertical origin band: name field, 48V
// and MUTE, the gain slider above a level meter, and the three exclusive
// microphone-type buttons ("Mic1", "Mic35", "MicHP", the values of "MIC").
class InputS2M1 : public CompactInputStrip
{
    Q_OBJECT

public:
    explicit InputS2M1(QWidget* parent = nullptr, const QString& name = QString());
    ~InputS2M1() override;

    // The buttons go out of sight; the selection stays and "MIC" is still sent.
    InputS2M1& hideMicType();
    QString micType() const;

public slots:
    void on_button48V_clicked(bool checked);

protected:
    StripLoad::Defaults ownDefaults() const override;
    void showOwnStored() override;
    void resetOwnCaches() override;
    void sendBeforeMute() override;
    void sendAfterMute() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMicType(const QString& type);
    void in_micGroup_buttonClicked(QAbstractButton* button);

    QPushButton* mButton48V = nullptr;
    VolumeMeterS2M1* mVolume = nullptr;
    QList<QPushButton*> mMicButtons;
    QButtonGroup* mMicGroup = nullptr;
    LastSent<QString> mLastMic;
    LastSent<int> mLast48V;
};
