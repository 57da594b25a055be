#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "editors/EqWidgetItemData.h"
#include "editors/EqualizerBase.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class EqualizerPanelS1M1;
class EqualizerWindowForm;
class QLabel;

// What the headphone and the input equaliser windows share: the form around
// the response panel, the title row, language, size and layout, the
// background, dragging by the title row, the switch, the panel's curve
// operations, the band keys of the workspace and the frame of a workspace
// load. The windows add their meters and faders, their gains and what their
// load does with them.
class EqualizerWindowCore : public EqualizerBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    // Margins of the meter-and-fader grids as shares of their column's width
    // (left, right) and height (top, bottom); a negative spacing leaves the
    // grid's spacing as it is.
    struct GridShares
    {
        double left;
        double top;
        double right;
        double bottom;
        double spacing;
    };

    struct Look
    {
        QString background;
        GridShares inputGrid;
        GridShares outputGrid;
        // The value of "Expanded" in a new group.
        bool expandedByDefault;
    };

    static constexpr int kShadowWidth = 5;
    static constexpr int kBaseWidth = 522;
    static constexpr int kBaseHeight = 425;

    ~EqualizerWindowCore() override;

    void setName(const QString& name);
    void setFont(const QFont& font);
    virtual void setItemCount(int count);
    void setItemAttribute(const QString& band, const QString& attribute, const QString& value);
    // Sizes the window at once; a hidden window lays out its children only
    // when it is shown (or asked by layOutNow), so that one never opened
    // costs nothing.
    void setScaleFactor(double factor);
    double scaleFactor() const { return mScaleFactor; }
    // Runs the layouts a hidden window has put off, one per scale factor it
    // was given meanwhile and in that order, as each would have run at once.
    void layOutNow();
    bool isLayoutPending() const { return !mPendingFactors.isEmpty(); }
    void setVisible(bool visible) override;

    void setSwitch(bool on, bool emitSignal) override;
    void setStateTarget(bool state) override;
    void setStateSource(bool state) override;
    void setStateEachFilter(bool state) override;
    void setStateCombined(bool state) override;
    void setStateFiltered(bool state) override;
    void setFilteredType(bool compensated) override;
    void importTarget(const QString& path) override;
    void importSource(const QString& path) override;

    // Off the pages that show it the window shows what it is given and
    // stores nothing: the open workspace is another page's.
    void setPageCurrent(bool current) { mPageCurrent = current; }
    void saveValue(QAnyStringView key, const QVariant& value) override;
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;
    void in_AppSettings_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

    // "type|gain|freq|q|enabled", the numbers with six significant digits.
    static QString bandText(const EqWidgetItemData& data);
    // Why a stored band text cannot be applied, or empty text when it can.
    static QString bandTextProblem(const QStringList& fields);

protected:
    EqualizerWindowCore(const QString& name, QWidget* parent, const Look& look);

    // Puts the window's meters and faders into the form; a fader may be null.
    void placeControls(QWidget* inputMeter, QWidget* inputFader, QWidget* outputMeter, QWidget* outputFader);

    void saveItem(const EqWidgetItemData& data);
    void loadItems();

    // The window's own share of a load, in the order of the load.
    // The meters take the window font as it stands when the layout reaches them.
    virtual void setMeterFonts(const QFont& font) = 0;
    virtual void storeGainDefaults() = 0;
    virtual void showStoredGains() = 0;
    virtual void reimportCurves() {}
    virtual void emitStoredGains() = 0;
    // Called with every attribute of the panel before it is passed on.
    virtual void takePanelAttribute(const QString& attribute, const QString& value);

    // The key that keeps a curve toggle or the fold state the panel reports,
    // or null for every other attribute.
    static const char* panelStateKey(const QString& attribute);
    void emitAttribute(const QString& attribute, const QString& value);
    // The steps a gain's device value takes: the value taken for one within
    // the range, and what the log calls a value that is not one of them.
    struct GainStep
    {
        std::function<double(double)> taken;
        QString name;

        // A fraction of a decibel is cut off.
        static GainStep wholeDecibels();
    };
    // The stored gain of key as the text the device is sent: a finite number
    // within low..high at its step (a value between steps is taken at the
    // step, with a log line), otherwise byDefault (a missing, spoilt or
    // out-of-range gain takes the fader's default, read as
    // WorkspaceNumber::read does). A gain stored in another form is stored
    // as sent.
    QString storedGainText(const QString& key, double low, double high, double byDefault, const GainStep& step);
    // A class name for log lines.
    QString logPrefix(const char* method) const;

    void paintEvent(QPaintEvent* event) override;
    // Kept empty: the window shows as it was left.
    void showEvent(QShowEvent* event) override;

    EqualizerWindowForm& form() const { return *mForm; }
    EqualizerPanelS1M1& panel() const;

private:
    void applyStyles();
    void fillTexts();
    void connectSignals();
    void onSwitchClicked(bool checked);
    void onAllItemDatasChanged();
    void resizeFor(double factor);
    void layOutFor(double factor);
    void updateLayout(double factor);
    void layoutGrid(const GridShares& shares, QWidget* column, QLayout* grid) const;

    std::unique_ptr<EqualizerWindowForm> mForm;
    Look mLook;
    double mScaleFactor = 1.0;
    // A layout reads what the one before it left (column heights, the window
    // font), so each factor of a hidden window is laid out in turn.
    QList<double> mPendingFactors;
    QWidget* mContent = nullptr;
    QFont mFont;
    QHash<QLabel*, QHash<QString, QString>> mTexts;
    QWidget* mInputMeter = nullptr;
    QWidget* mOutputMeter = nullptr;
    QWidget* mInputFader = nullptr;
    QWidget* mOutputFader = nullptr;
    bool mPageCurrent = true;
};
