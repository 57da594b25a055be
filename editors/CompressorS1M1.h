#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/display/FramelessWindow.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <memory>

class CompressorS1M1Form;
class CompressorTool;
class DialS1M5;

// The compressor dialog ("Compressor"): the on/off switch, six dials, the
// automatic make-up gain, the transfer-curve chart with the operating point
// and the input, gain-reduction and output meters. Every user change is
// stored in the workspace group "Compressor" and reported as
// ("Compressor", attribute, value). Device reports and the effect panels'
// requests come in through the setters, which report only when asked to.
// The curve is computed by an owned CompressorTool; every redraw goes out
// through updateChart, whose references keep its connections direct.
class CompressorS1M1 : public FramelessWindow, public AppSettingsObserver, public WorkspaceObserver
{
    Q_OBJECT

public:
    // The ratio at the dial's maximum, which stands for an infinite ratio.
    static constexpr double kInfiniteRatio = 1000000.0;

    explicit CompressorS1M1(const QString& name = QString(), QWidget* parent = nullptr);
    ~CompressorS1M1() override;

    void setName(const QString& name);
    // Takes effect at the next layout.
    void setFont(const QFont& font);
    // Sizes the dialog at once; a hidden dialog lays out its children only
    // when it is shown (or asked by layOutNow), so that one never opened
    // costs nothing.
    void setScaleFactor(double factor);
    void layOutNow();
    bool isLayoutPending() const { return mLayoutPending; }
    void setVisible(bool visible) override;

    // Off the pages that show it (Mobile and Live) the dialog shows what it
    // is given and stores nothing: the open workspace is another page's.
    void setPageCurrent(bool current);

    // Values outside a dial's range are taken at its ends.
    void setSwitch(bool on, bool emitSignal);
    void setThreshold(double db, bool emitSignal);
    void setRatio(double ratio, bool emitSignal);
    void setAttack(double ms, bool emitSignal);
    void setRelease(double ms, bool emitSignal);
    void setGain(double db, bool emitSignal);
    void setGainAuto(bool on, bool emitSignal);
    void setMix(double percent, bool emitSignal);
    // Levels in tenths of a dB.
    void setVolumeLeft(int level);
    void setCompressMeter(int level);
    void setVolumeLeftSecond(int level);
    void setVolumeRightSecond(int level);

    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

    // n entries from a to b with c in the middle of the travel, rising
    // along a power curve; whole numbers, never falling.
    static QList<float> buildTaperList(int a, int b, int c, int n);
    // 1.0 to 4.0 in tenths, then 30 steps growing by a constant factor to 51.
    static QList<float> buildRatioList();

    const CompressorTool& tool() const { return *mTool; }
    DialS1M5* dial(const QString& key) const;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void updateChart(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                     QPointF& handle, const QString& visibleHandle, const QString& hiddenHandle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using WorkspaceObserver::saveValue;
    // Store under key; with emitSignal also report it in the text of its form.
    void store(const QString& key, const QVariant& value);
    void saveValue(const QString& key, float value, bool emitSignal);
    void saveValue(const QString& key, double value, bool emitSignal);
    void saveValue(const QString& key, bool value, bool emitSignal);

    void setUpDials();
    void setUpChartAndMeters();
    void applyStyles();
    void fillTexts();
    void connectControls();

    void onSwitchClicked(bool on);
    void onAutoClicked(bool on);
    void onDialValueChanged(DialS1M5* dial, double value);
    // Automatic gain off as the Gain dial or a reporting setter takes over.
    void leaveAutoGain();
    // The Gain dial takes the tool's gain in whole dB, which is stored and
    // (with emitSignal) reported.
    void followToolGain(bool emitSignal);
    static double inRangeOf(const DialS1M5* knob, double value, const char* where);
    double storedDialValue(const DialS1M5* knob, double highest = 0.0);
    double ratioForTool(double dialValue) const;
    double ratioForDial(double ratio) const;
    void refreshChart();
    void updateLayout();

    std::unique_ptr<CompressorS1M1Form> ui;
    QWidget* mWidget;
    std::unique_ptr<CompressorTool> mTool;
    QList<DialS1M5*> mDials;
    QHash<QWidget*, QHash<QString, QString>> mTexts;
    QFont mFont;
    QList<QPointF> mGreen;
    QList<QPointF> mRed;
    QList<QPointF> mGray;
    QPointF mHandle;
    bool mLayoutPending = false;
    bool mPageCurrent = true;
};
