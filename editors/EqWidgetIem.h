#pragma once

#include "editors/EqWidgetItemData.h"

#include <QFont>
#include <QFrame>
#include <QHash>
#include <QStringList>

#include <functional>

class ComboBoxS1M3;
class DialS1M5;
class QCheckBox;
class QLabel;

// The narrow column that shows and edits one equaliser band: its number, a
// filter type box, gain, frequency and Q knobs, and an on/off box. Every user
// edit runs one handler on the band record, then reports the whole record
// with the bits of the fields that edit changed (dataChanged, also when
// nothing changed), then clears the bits. The setters show values without
// reporting them.
class EqWidgetIem : public QFrame
{
    Q_OBJECT

public:
    static constexpr float kGainLowest = -12.0f;
    static constexpr float kGainHighest = 12.0f;

    static const QList<float>& frequencyTable();
    static const QList<float>& qTable();
    // The filter types in box order, by language name.
    static const QHash<QString, QStringList>& typeTexts();

    explicit EqWidgetIem(int bandNumber, QWidget* parent = nullptr);

    void setAttribute(const QString& attribute, const QString& value);
    void setData(const EqWidgetItemData& data);
    EqWidgetItemData getData() const { return mData; }
    void setBandNumber(int number);
    int bandNumber() const { return mBandNumber; }
    EqWidgetIem& setFont(const QFont& font);
    // The only place where the column lays out its children.
    void setScaleFactor(double factor);
    void setLanguage(const QString& language);

signals:
    void dataChanged(int index, EqWidgetItemData data);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Handler = std::function<void(const QVariant&)>;

    void setupUi();
    void setupConnections();
    void updateLayout();
    void applyChange(quint8 bit, const QVariant& value);
    void changeType(const QVariant& value);
    void changeFloat(float& field, quint8 bit, const QVariant& value);
    void changeEnabled(const QVariant& value);
    void showType(int position);
    // The gain knob takes no input for the types without gain (lowpass, highpass).
    void enableGainForType();
    void fitTypeFont();

    int mBandNumber;
    EqWidgetItemData mData;
    QFont mFont;
    double mScaleFactor = 1.0;
    QFont mControlFont;
    int mTypeTextWidth = 0; // the room of a type name, known once laid out
    QLabel* mNumber = nullptr;
    ComboBoxS1M3* mType = nullptr;
    DialS1M5* mGain = nullptr;
    DialS1M5* mFreq = nullptr;
    DialS1M5* mQ = nullptr;
    QCheckBox* mSwitch = nullptr;
    QHash<QWidget*, QHash<QString, QStringList>> mLanguageTexts;
    QHash<quint8, Handler> mHandlers;
};
