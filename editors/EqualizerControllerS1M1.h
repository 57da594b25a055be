#pragma once

#include "editors/EqWidgetItemData.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QWidget>

class EqWidgetIem;
class QLabel;
class QScrollArea;

// The band editor of an equaliser: captions at the left and, in a horizontal
// scroll area, one band column per band (at most 32), numbered from 1. It
// routes band values into the columns without notification and turns every
// user edit of a column into the whole record (itemDataChanged) followed by
// one attribute per changed field, under the object name
// objectName() + "@" + band number.
class EqualizerControllerS1M1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumItems = 32;

    explicit EqualizerControllerS1M1(QWidget* parent = nullptr);

    void setItemCount(int count);
    int itemCount() const { return int(mItems.size()); }
    void setItemAttribute(const QString& index, const QString& attribute, const QString& value);
    void setItemDatas(const QList<EqWidgetItemData>& datas);
    QList<EqWidgetItemData> getItemDatas() const;
    void emitAllItemAttributes();
    EqualizerControllerS1M1& setFont(const QFont& font);
    void setLanguage(const QString& language);
    void setScaleFactor(double factor);

    // The record a band gets when a list of records does not reach it.
    static EqWidgetItemData resetRecord(int index);

signals:
    void itemDataChanged(QString index, EqWidgetItemData data);
    void ItemCountChanged(int count);
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void updateLayout();
    void fitScrollAreaWidth();
    void addItem();
    void removeItem(int position);
    void emitChangedAttributes(int index, const EqWidgetItemData& data);
    void emitAttributes(int index, const EqWidgetItemData& data, quint8 mask);

    QFont mFont;
    double mScaleFactor = 1.0;
    int mItemWidth = 54;
    QScrollArea* mScrollArea = nullptr;
    QWidget* mContent = nullptr;
    QLabel* mTypeCaption = nullptr;
    QLabel* mGainCaption = nullptr;
    QLabel* mFreqCaption = nullptr;
    QLabel* mQCaption = nullptr;
    QList<EqWidgetIem*> mItems;
    QHash<QLabel*, QHash<QString, QString>> mCaptionTexts;
};
