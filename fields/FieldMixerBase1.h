#pragma once

#include "fields/StripBandCore.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QLabel;

// The band of the mixer strips: a strip band whose strips are known by their
// display names, with one coloured label per mix bus in the title line. The
// pointer over a label marks it; a click on another label selects it and
// reports ("", "Mixer", its mix) on the band's own signal.
class FieldMixerBase1 : public StripBandCore
{
    Q_OBJECT

public:
    // One mix bus as a page builder describes it.
    struct MixInfo
    {
        QString objectName;
        QString text;
        QColor normal;
        QColor hover;
        QColor selected;
    };

    explicit FieldMixerBase1(QWidget* parent = nullptr);

    FieldMixerBase1& setMixList(const QList<MixInfo>& mixes);
    // Marks that mix's label; a name without a label marks none.
    FieldMixerBase1& setSelectedMix(const QString& objectName);
    // The selected colour of the first mix whose label shows exactly text;
    // an invalid colour when none does.
    QColor getMixColor(const QString& text) const;
    // The label texts in list order.
    QStringList getMixList() const;

    QLabel* mixLabel(const QString& objectName) const;
    QLabel* selectedLabel() const { return mSelected; }
    QLabel* hoveredLabel() const { return mHovered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void layoutTitleLine(StripBandLayout::Row& row) override;

private:
    // The label's sheet holds its colours; the selected one is kept for
    // getMixColor.
    struct MixLabel
    {
        QLabel* label = nullptr;
        QColor selected;
    };

    const MixLabel* entryOf(const QObject* label) const;
    static QString labelSheet(const MixInfo& mix);
    static void setState(QLabel* label, const char* state);
    void paintMarking(QPainter& painter, const QLabel* label) const;

    QStringList mMixNames;
    QMap<QString, MixLabel> mMixTable;
    QLabel* mSelected = nullptr;
    QLabel* mHovered = nullptr;
};
