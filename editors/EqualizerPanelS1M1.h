#pragma once

#include "editors/EqWidgetItemData.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <memory>

class EqualizerPanelS1M1Form;
class EqualizerTool;
class QAction;
class QMenu;
class QPushButton;

// The body of every equaliser window: a head bar that folds the curve
// toggles away, six curve toggles, the response chart and the band editor,
// with a tool button whose menu imports and exports response curves and
// filter parameters. It owns the curve tool that holds the bands and computes
// every curve, draws the tool's curves as named series, and reports band
// edits, toggle states, the fold state and imported curve files through its
// signals; its window stores and relays them. It never computes a curve
// itself.
class EqualizerPanelS1M1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kSampleRate = 48000.0;

    explicit EqualizerPanelS1M1(QWidget* parent = nullptr);
    ~EqualizerPanelS1M1() override;

    void setName(const QString& name);
    void setFont(const QFont& font);
    void setLanguage(const QString& language);
    void setScaleFactor(double factor);

    void setItemCount(int count);
    void setItemAttribute(const QString& index, const QString& attribute, const QString& value);
    void setItemDatas(const QList<EqWidgetItemData>& datas);
    QList<EqWidgetItemData> getItemDatas() const;
    void emitAllItemAttributes();
    void updateAllItems();
    void updateItems(const QList<EqWidgetItemData>& items, bool applyToTool);

    void setStateTarget(bool checked);
    void setStateSource(bool checked);
    void setStateEachFilter(bool checked);
    void setStateCombined(bool checked);
    void setStateFiltered(bool checked);
    void setFilteredType(bool compensated);
    void setExpanded(bool expanded);

    QString importTarget(const QString& path);
    QString importSource(const QString& path);
    void setPreGain(double dB);
    void hideCurveControls();

    // The colour of the dashed series of band k (from 1); the hue goes round
    // every twelve bands.
    static QColor bandColour(int band);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void importPreGain(double preGain);
    void itemDataChanged(QString index, EqWidgetItemData data);
    void allItemDatasChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Toggle;
    static const QList<Toggle>& toggles();

    void buildMenu();
    void fillTables();
    void connectSignals();
    void applyStyles();
    void fitControllerWidth();
    void applyCurveToggle(QPushButton* toggle);
    void setToggleState(QPushButton* toggle, bool checked);
    void onToggleClicked(QPushButton* toggle, bool checked);
    void onHeadClicked();
    void showExpanded(bool expanded);
    void onBandEdited(const QString& index, const EqWidgetItemData& data);
    void onMenuAction(QAction* action);
    void importFilters();
    QString importCurve(QPushButton* toggle, const QString& path);
    // Target, Source and Filtered as the compensation toggle chooses.
    void showMeasuredCurves();
    void showCombinedCurves();
    void showCurve(const QString& series, const QString& curve);
    void addBandSeries(int count);
    void liftSeries(const QString& name);
    bool isCompensated() const;
    QString textOf(QObject* object, bool state) const;

    std::unique_ptr<EqualizerPanelS1M1Form> mForm;
    QFont mFont;
    QString mLanguage;
    QHash<QObject*, QHash<bool, QHash<QString, QString>>> mTexts;
    QHash<QObject*, QColor> mColours;
    std::unique_ptr<EqualizerTool> mTool;
    QMenu* mMenu = nullptr;
    QMenu* mImportMenu = nullptr;
    QMenu* mExportMenu = nullptr;
    QAction* mActionTarget = nullptr;
    QAction* mActionSource = nullptr;
    QAction* mActionImportFilters = nullptr;
    QAction* mActionExportFilters = nullptr;
    QAction* mActionExportCurve = nullptr;
};
