#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LastSent.h"
#include "widgets/display/FramelessWindow.h"

#include <QList>
#include <QString>

#include <array>
#include <cfloat>
#include <climits>

class DialS1M5;
class QGridLayout;
class QLabel;
class QPushButton;
class R74_PrivateWidget1_1;

// The ducking dialog: the ducker's switch, its four dynamics knobs and the
// map of the sources each trigger input (IN 1, IN 2) ducks. Every user change
// is stored in the open workspace, then apply sends what changed, reading
// the values back from the workspace.
//
// While neither the Mobile nor the Live page is current (the main window says
// so through setPageCurrent), the dialog's group is not in the open
// workspace: it then stores nothing, and apply works from what its controls
// show (the values of its last load); before its first load it sends no
// values at all.
class R74_PrivateWidget1 : public FramelessWindow, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    // One row of the ducking map: bit i of a mask is row i.
    struct MapRow
    {
        const char* keySuffix;
        const char* in1Button;
        const char* in2Button;
        const char* label;
        const char* text;
    };
    static const std::array<MapRow, 8> kMapRows;

    explicit R74_PrivateWidget1(QWidget* parent = nullptr, const QString& name = QString());
    ~R74_PrivateWidget1() override;

    void setName(const QString& name);
    void setFont(const QFont& font);
    void setScaleFactor(double factor);
    void setPlaybackRowsVisible(bool visible);
    void setDuckingSwitch(bool on, bool relay, bool emitWorkState);
    void setVolumeIN1(int level);
    void setVolumeIN2(int level);
    // Whether the page now shown keeps the dialog's group (Mobile or Live).
    void setPageCurrent(bool current);
    bool isPageCurrent() const { return mPageCurrent; }

    // The mask of the stored map keys of a trigger input ("IN1" or "IN2").
    int getMapMask(const QString& prefix);

    R74_PrivateWidget1_1* strip() const { return input; }
    DialS1M5* dial(const QString& attribute) const;
    QPushButton* mapButton(int row, int trigger) const;
    QPushButton* switchButton() const { return buttonSwitch; }
    QLabel* rowLabel(int row) const { return mRowLabels.at(row); }

    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);
    void on_buttonOFF_toggled(bool checked);
    void on_IN1AUX_toggled(bool checked);
    void on_IN2AUX_toggled(bool checked);
    void on_IN1BT_toggled(bool checked);
    void on_IN2BT_toggled(bool checked);
    void on_IN1OTG_toggled(bool checked);
    void on_IN2OTG_toggled(bool checked);
    void on_playback1_2IN1_toggled(bool checked);
    void on_playback1_2IN2_toggled(bool checked);
    void on_playback3_4IN1_toggled(bool checked);
    void on_playback3_4IN2_toggled(bool checked);
    void on_playback5_6IN1_toggled(bool checked);
    void on_playback5_6IN2_toggled(bool checked);
    void on_playback7_8IN1_toggled(bool checked);
    void on_playback7_8IN2_toggled(bool checked);
    void on_playback9_10IN1_toggled(bool checked);
    void on_playback9_10IN2_toggled(bool checked);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Knob
    {
        const char* attribute;
        DialS1M5* dial;
    };
    struct Values
    {
        std::array<double, 4> knobs;
        bool on;
        int map1;
        int map2;
    };

    void buildForm();
    QWidget* buildTop();
    QWidget* buildDials();
    QWidget* buildDialGroup(const QString& name, int knob);
    QWidget* buildMap();
    void setupKnobs();
    void connectControls();
    void resetCaches();
    void updateLayout();
    void layoutDial(DialS1M5* dial, QLabel* title, QLabel* minimum, QLabel* maximum);
    void setTexts(bool chinese);

    void store(const QString& key, const QVariant& value);
    void storeToggle(const char* key, bool checked);
    Values storedValues();
    Values shownValues() const;
    int shownMask(int trigger) const;
    // What a knob would show for the value: within its range, whole.
    static double shownValue(const DialS1M5* dial, double value);
    QString knobKey(size_t knob) const;
    // The stored value of a knob (stored, as loaded) as it shows it: a number
    // within its range (else its default, with the workspace's log line),
    // whole.
    double storedKnob(size_t knob, const QVariant& stored) const;
    // Stores what the knob shows when the workspace holds another value.
    void keepShownKnob(size_t knob, const QVariant& stored, double shown);
    QString workState(const LastSent<int>& map) const;

    QWidget* mContent = nullptr;
    QWidget* widgetTop = nullptr;
    QPushButton* buttonSwitch = nullptr;
    QLabel* labelTitle = nullptr;
    QPushButton* buttonClose = nullptr;
    R74_PrivateWidget1_1* input = nullptr;
    QWidget* widgetDials = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* labelTitle_2 = nullptr;
    QLabel* labelIN1 = nullptr;
    QLabel* labelIN2 = nullptr;
    std::array<Knob, 4> mKnobs {};
    std::array<QLabel*, 4> mDialTitles {};
    std::array<QLabel*, 4> mDialMinimum {};
    std::array<QLabel*, 4> mDialMaximum {};
    QList<QLabel*> mRowLabels;
    // [row][0] the IN 1 button, [row][1] the IN 2 button.
    std::array<std::array<QPushButton*, 2>, 8> mMapButtons {};

    QString mChannelName;
    std::array<LastSent<double>, 4> mLastKnobs { LastSent<double>(DBL_MAX), LastSent<double>(DBL_MAX),
                                                 LastSent<double>(DBL_MAX), LastSent<double>(DBL_MAX) };
    LastSent<int> mLastSwitch { INT_MAX };
    LastSent<int> mLastMap1 { INT_MAX };
    LastSent<int> mLastMap2 { INT_MAX };
    bool mPageCurrent = true;
    bool mLoaded = false;
};
