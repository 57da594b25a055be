#pragma once

#include "widgets/controls/DialBase.h"

#include <QList>

class QLineEdit;
class QValidator;

// The main rotary knob: drawn from the ring images, with a pointer and the
// value text. Besides the family's drag, wheel, keys and double-click it has
// value modes, an inline number editor opened by a right click (when
// editable) and a neutral look for values not under the user's control.
//
// Value modes: 0 continuous; 1 the knob steps through the ascending value
// list by index; 2 continuous, but the scale position follows the nearest
// list entry (and drags move by list entries).
class DialS1M5 : public DialBase
{
    Q_OBJECT

public:
    explicit DialS1M5(QWidget* parent = nullptr);
    ~DialS1M5() override;

    // Clamped to the range; in modes 1 and 2 the list index follows the
    // nearest entry.
    DialS1M5& setValue(float value);
    // Ignored outside the range, and in mode 1 while the value list is empty.
    DialS1M5& setDefault(float value);
    // Ignored when minimum > maximum; a default outside the new range becomes
    // the minimum; the value is left as it is.
    DialS1M5& setRange(float minimum, float maximum);
    // The ascending list of modes 1 and 2; its ends become the range. An
    // empty or unordered list is refused.
    DialS1M5& setValueList(const QList<float>& values);
    DialS1M5& setValueMode(int mode);
    // Steps are accepted when 0 < step <= maximum - minimum; in modes 1 and 2
    // the drag step (and in mode 1 the key and wheel steps) counts entries.
    DialS1M5& setDragStep(float step);
    DialS1M5& setKeyStep(float step);
    DialS1M5& setWheelStep(float step);
    // 0 to 4 decimals of the value text.
    DialS1M5& setDecimals(int decimals);
    DialS1M5& setSuffix(const QString& suffix);
    // The sample text whose fit sets the size of the value text.
    DialS1M5& setSizeText(const QString& text);
    DialS1M5& setShowText(bool show);
    // "+" before positive values; also lets the editor take a sign.
    DialS1M5& setShowSign(bool show);
    DialS1M5& setShowPlusInfinity(bool show);
    DialS1M5& setArcFromCenter(bool fromCenter);
    DialS1M5& setNeutral(bool neutral);
    DialS1M5& setInactiveColor(const QColor& color);
    // Stored only; the ring images make the look.
    DialS1M5& setBackgroundColor(const QColor& color);
    DialS1M5& setShowArc(bool show);
    DialS1M5& setFont(const QFont& font);
    // Allows the inline editor and gives it a number validator for the range.
    DialS1M5& setEditable(bool editable);
    // Decimals of the editor's text; gives it a pattern validator (sign when
    // show sign is on, as many integer digits as the larger bound has).
    DialS1M5& setEditPrecision(int decimals);
    DialS1M5& setEditFontScale(double scale);
    DialS1M5& setEnabled(bool enabled);

    // The value a double-click restores, by the name the dialogs call it.
    float getDefault() const { return defaultValue(); }
    int valueMode() const { return mValueMode; }
    const QList<float>& valueList() const { return mValueList; }
    int listIndex() const { return mListIndex; }
    bool isNeutral() const { return mNeutral; }

    float scaleAngle() const override;
    QString valueText() const override;

protected:
    void dragBy(int steps) override;
    void turnBy(int notches) override;
    void stepBy(int direction) override;
    void restoreDefault() override;
    void paintKnob(QPainter& painter) override;

    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isListMode() const { return mValueMode != 0; }
    // Modes 1 and 2 take no user input until they have a list.
    bool isWaitingForList() const { return isListMode() && mValueList.isEmpty(); }
    // The index nearest to value; -1 for an empty list.
    int nearestIndex(float value) const;
    void followNearest(float value);
    // An index moved by a (possibly fractional) amount: truncated, then kept
    // within the list.
    int listIndexAt(double index) const;
    bool isEditorOpen() const;
    void openEditor();
    void commitEditor();
    void closeEditor();
    // The editor's pattern for the current bounds, sign and precision.
    QString editPattern() const;
    void replaceValidator(QValidator* validator);
    template <typename T>
    DialS1M5& repainted(T& member, const T& value);

    int mValueMode = 0;
    QList<float> mValueList;
    int mListIndex = 0;
    int mDragStartIndex = 0;
    bool mShowSign = false;
    bool mShowPlusInfinity = false;
    float mDragStep = 1.0f;
    float mKeyStep = 1.0f;
    float mWheelStep = 1.0f;
    int mDecimals = 0;
    QColor mInactiveColor { 28, 28, 28 };
    bool mNeutral = false;
    float mEditFontScale = 1.0f;
    QString mSizeText = QStringLiteral("+88");
    QString mSuffix;
    int mEditPrecision = 0;
    bool mEditable = false;
    QLineEdit* mEditor = nullptr;
    QString mEditorSheet;
    bool mClosingEditor = false;
    QValidator* mValidator = nullptr;
};
