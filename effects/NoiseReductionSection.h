#pragma once

#include "effects/EffectTypeSection.h"
#include "strips/LastSent.h"
#include "strips/StripLoad.h"

#include <QString>

class DialS1M5;
class QFont;
class QLabel;
class QLineEdit;
class QSize;
class QWidget;

// The noise-reduction part of an effect module: the title, the level dial
// (1 to 70) with its caption, the NC1/NC2 type frame and the Bypass frame,
// with the type and the level of each type kept in the owner's workspace
// group. The Mobile page's module is this part alone; the Live page's panel
// holds it as one of its sections.
//
// Type choices are wired here (the owner's type and bypass buttons behave the
// same in both); the owner connects the level dial itself, since what a dial
// move applies is the owner's business (storeLevel, then its own apply).
class NoiseReductionSection : public EffectTypeSection
{
public:
    struct Rules {
        // "NC3" keeps a level of its own under "NoiseReductionNC3" (never sent).
        bool nc3HasLevel = false;
        // Showing the level also shows Bypass's kept level on the (disabled) dial.
        bool showBypassLevel = false;
    };

    // Creates the widgets on parent, in the order and with the names the
    // forms use ("lineEditNoiseReduction", "dialNoiseReduction", ...).
    NoiseReductionSection(QWidget* parent, EffectBase& owner, WorkspaceObserver& store, const Rules& rules);

    // The level key of a type; empty for a type without one.
    QString getLevelKey(const QString& type) const;
    // The stored level, read as a float and truncated; 0 without a key.
    int getLevel(const QString& type) const;
    // What apply sends after the type: the current type's level when it
    // differs from the last level sent for that type.
    void sendValues() override;
    // The dial's move stored under the current type's level key.
    void storeLevel(float value);

    // Device reports: store and show, never send.
    void setNoiseReductionType(const QString& type, bool showLevel);
    void setNoiseReduction(int level);

    // Pieces of a workspace load, in the order a load runs them.
    void resetForLoad() override;
    static void appendDefaults(StripLoad::Defaults& defaults);
    // The stored type taken over and shown, the dial at the level of the
    // last NC type.
    void restore(const QString& type) override;

    // "English" or "Chinese"; false (and nothing changed) for anything else.
    bool setLanguage(const QString& language);
    // The hand layout in a section of that size; the dial gets dialFont.
    void place(const QSize& size, double captionHeight, const QFont& dialFont);

    QLineEdit* const title;
    DialS1M5* const dial;
    QLabel* const caption;
    QWidget* const typeFrame;
    QPushButton* const buttonNC1;
    QPushButton* const buttonNC2;
    QWidget* const bypassFrame;
    QPushButton* const buttonBypass;

protected:
    // Bypass keeps the level of the NC type it switched away from.
    void keepForBypass() override;
    void updateControls(const QString& type, bool showLevel) override;
    void updateImages(const QString& type) override;

private:
    LastSent<int>* sentLevelOf(const QString& type);

    const Rules mRules;
    LastSent<int> mSentNC1;
    LastSent<int> mSentNC2;
    LastSent<int> mSentBypass;
};
