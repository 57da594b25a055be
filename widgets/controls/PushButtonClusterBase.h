#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The shared core of the push-button clusters (PushButtonS1M1 ...): a fixed
// set of buttons of one strip function, one on/off state per button, looks
// swapped as whole style sheets, fonts fitted to the buttons on every resize.
// A cluster describes its buttons and font fits as tables and supplies its
// layout; it keeps its own ButtonID, signal, click slots and setters, which
// forward to the operations here.
class PushButtonClusterBase : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Toggle, // independent on/off, filled in the button's colour when on
        Selection, // one of an exclusive group, shown by a green indicator
        Mode, // one of an exclusive group of filled buttons, blue when selected
    };
    struct Button {
        QString token; // names the click slot in_mPushButton<token>_clicked
        QString text;
        Kind kind = Kind::Toggle;
        QString onColour; // background of a toggle that is on
    };
    enum class Measure {
        Height, // the largest size whose line fits the reference's height
        InRect, // the largest size at which its text fits its rectangle
    };
    // size = floor(fit(reference) / 100 * percent) + offset, set on targets.
    struct FontFit {
        int reference;
        Measure measure;
        int percent;
        int offset;
        QList<int> targets;
    };
    enum class Corners {
        Fixed, // 3 px on every state
        Computed, // radius from the layout; no style before the first one
        ComputedAfterFixed, // the same, showing the fixed off form until then
    };
    struct Layout {
        QList<QRect> buttons; // one per button
        QList<QRect> indicators; // one per button; ignored for other kinds
        int radius = 0; // used by Corners::Computed only
    };

    ~PushButtonClusterBase() override;

    // Mic 1, Mic-3.5 and Mic-HP: the selection entries of the microphone clusters.
    static QList<Button> microphoneEntries();
    // The first `count` of 48V, AUTO and Ducking, in the input strips' colours.
    static QList<Button> inputToggles(int count);

    // Lays the buttons out as in a box of this height (0, the default: the
    // widget's own), so that a box cut short at its parent's edge keeps them.
    void setLayoutHeight(int height);

protected:
    PushButtonClusterBase(QWidget* parent, const QList<Button>& buttons, const QList<FontFit>& fonts, Corners corners);

    // Connects every button's clicked() to the derived class's click slot by
    // its name; called by the derived constructor, whose slots exist by then.
    void connectClickSlots();

    // A click: a toggle inverts and reports; an entry is selected and reported
    // unless it already is.
    void clickButton(int index);
    // Sets a toggle, or selects an entry whatever `on` says, without a signal.
    void setStateSilently(int index, bool on);
    // Sets a toggle and reports it, changed or not.
    void changeState(int index, bool on);
    bool state(int index) const;

    int widthPercent() const;
    void setWidthPercentage(int percent);

    virtual Layout computeLayout(const QSize& size) const = 0;
    virtual void emitButtonStateChanged(int index, bool state) = 0;

    void resizeEvent(QResizeEvent* event) override;

    static constexpr int kDefaultWidthPercent = 40;

private:
    void select(int index);
    void restyle(int index);
    QString toggleStyle(int index) const;
    void fitFonts();

    QList<Button> mDescriptions;
    QList<FontFit> mFontFits;
    Corners mCorners;
    QFont mFont;
    QList<bool> mStates;
    QList<QPushButton*> mButtons;
    QList<QLabel*> mIndicators;
    int mWidthPercent = kDefaultWidthPercent;
    int mRadius = 0;
    int mLayoutHeight = 0;
};
