#pragma once

#include "effects/EffectTypeSection.h"
#include "strips/LastSent.h"
#include "strips/StripLoad.h"

#include <QList>
#include <QString>

#include <array>

class DialS1M1;
class DialS1M5;
class QFont;
class QLabel;
class QLineEdit;
class QSize;
class QWidget;

// The reverb part of an effect module: the title, the dry/wet dial with its
// Dry and Wet captions, the room, decay and width knobs with their captions
// and the STUDIO/LIVE/HALL/Bypass frame, with the type and the four values
// of each type kept in the owner's workspace group. The Mobile page's module
// is this part alone; the Live page's panel holds it as one of its sections.
//
// Type choices are wired here; the owner connects the four dials itself
// (storeValue, then its own apply).
class ReverbSection : public EffectTypeSection
{
public:
    enum class Value { DryWet, Room, Decay, Width };
    static constexpr std::array<Value, 4> kValues { Value::DryWet, Value::Room, Value::Decay, Value::Width };

    // Creates the widgets on parent with the names the forms use;
    // sendOrder is the order in which sendValues sends the four values.
    ReverbSection(QWidget* parent, EffectBase& owner, WorkspaceObserver& store, const QList<Value>& sendOrder);

    // "Reverb", "DryWet", "Decay" or "Width" followed by the type's suffix;
    // empty for a type outside STUDIO, LIVE, HALL and Bypass.
    static QString keyOf(Value value, const QString& type);
    // The stored value: room, dry/wet and decay truncated to whole numbers.
    float getValue(Value value, const QString& type) const;
    // What apply sends after the type: each value of the current type that
    // differs from the last one sent for that type.
    void sendValues() override;
    // A dial's move stored under the current type's key.
    void storeValue(Value value, float v);

    // Device reports: store and show, never send. The width comes as 0 to 1.
    void setReverbType(const QString& type, bool showValues);
    void setValue(Value value, float v);

    // Pieces of a workspace load, in the order a load runs them.
    void resetForLoad() override;
    static void appendDefaults(StripLoad::Defaults& defaults);
    // The stored type taken over and shown, the dials at the values of the
    // last type (dry/wet, room, decay, width).
    void restore(const QString& type) override;

    bool setLanguage(const QString& language);
    // The hand layout in a section of that size; the dry/wet dial gets dialFont.
    void place(const QSize& size, const QFont& dialFont);

    QWidget* dialOf(Value value) const;

    QLineEdit* const title;
    DialS1M5* const dialDryWet;
    QLabel* const labelDry;
    QLabel* const labelWet;
    QLabel* const labelRoomSize;
    DialS1M1* const dialRoom;
    QLabel* const labelDecayRate;
    DialS1M1* const dialDecay;
    QLabel* const labelWidth;
    DialS1M1* const dialWidth;
    QWidget* const typeFrame;
    QPushButton* const buttonStudio;
    QPushButton* const buttonLive;
    QPushButton* const buttonHall;
    QPushButton* const buttonBypass;

protected:
    // The dials are enabled for a type other than Bypass and, with
    // showValues, show its values; a choice leaves them where they are.
    void updateControls(const QString& type, bool showValues) override;
    void updateImages(const QString& type) override;

private:
    static int typeIndex(const QString& type);
    void showDial(Value value, float v);

    const QList<Value> mSendOrder;
    // Per value, one last-sent entry per type (STUDIO, LIVE, HALL, Bypass).
    // Doubles hold every whole number and every float width exactly.
    std::array<std::array<LastSent<double>, 4>, 4> mSent;
};
