#pragma once

#include "strips/LastSent.h"
#include "strips/compact/CompactColumn.h"

#include <cfloat>

class DialS1M1;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;

// The effect column of the Easy page ("Effect"): the noise-cancelling type
// (sent as "NCType" under "Effect_NC"; its fourth button "NC3" is never
// shown), the reverb type and the Dry/Wet amount (under "Effect_Reverb").
// Whenever a type changes it sends again the eighteen crosspoints of the
// microphone pair ("Mixer_IN12") and the effect return ("Mixer_FX") into
// Mix A to Mix C: both types "OFF", the microphones at half gain straight in
// and the return silent; otherwise the direct path silent and the return at
// unity. Every value sent is the one stored in the workspace.
class OriginS1M4 : public CompactColumn
{
    Q_OBJECT

public:
    explicit OriginS1M4(QWidget* parent = nullptr, const QString& name = QString());

    // Every widget below the column; the layout sets the pixel sizes again.
    OriginS1M4& setFont(const QFont& font);

    void loadFromWorkspace() override;
    void apply() override;

    QPushButton* button(const QString& objectName) const;
    DialS1M1* dial() const { return mDial; }
    QFrame* frame() const { return mFrame; }

public slots:
    // Every user change: stored without echo, applied, then echoed under the
    // object name that sends it. The first argument is not used.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    float storedDryWet();
    void rewriteCrosspoints();
    // Checks the button of the stored word; another word gives "OFF", stored.
    void checkStored(const QString& key, const QStringList& words, const QList<QPushButton*>& buttons);
    void layoutBody();
    void styleTexts();

    QFrame* mFrame = nullptr;
    QLabel* mCaptionNC = nullptr;
    QWidget* mBody = nullptr;
    QList<QPushButton*> mNCButtons;
    QList<QPushButton*> mReverbButtons;
    QLabel* mCaptionReverb = nullptr;
    DialS1M1* mDial = nullptr;
    QLabel* mDry = nullptr;
    QLabel* mWet = nullptr;
    QButtonGroup* mNCGroup = nullptr;
    QButtonGroup* mReverbGroup = nullptr;
    int mCaptionShare = 8;
    int mBodyShare = 92;
    LastSent<QString> mLastNCType;
    LastSent<QString> mLastReverbType;
    LastSent<double> mLastDryWet { DBL_MAX };
};
