/*
 * Turns drag, wheel, key and typed input into one float value and draws it on ring images. Input
 * either moves the value itself or moves an index into an ascending list whose entry becomes the
 * value; with a list, the pointer is placed by index. Right-click editing overlays a line edit,
 * and Return, focus loss and programmatic closing all pass through isEditorOpen(), so that one
 * edit ends only once. Set the range or list before steps and validators, which are checked or
 * built against the bounds of that moment.
 */
#include "widgets/controls/DialS1M5.h"

#include "app/GlobalFont.h"
#include "widgets/controls/DialPainter.h"
#include "widgets/display/StyleSheet.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QString editorStyle(const char* pattern, const QColor& color)
{
    return QString::fromLatin1(pattern).arg(color.red()).arg(color.green()).arg(color.blue());
}

// Equal neighbours pass. The negated comparison also rejects NaN, which compares false with
// everything; a single entry never enters the loop, hence the separate NaN test on the first one.
bool isAscending(const QList<float>& values)
{
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (!(values.at(i - 1) <= values.at(i)))
            return false;
    }
    return !values.isEmpty() && !std::isnan(values.first());
}

} // namespace

DialS1M5::DialS1M5(QWidget* parent)
    : DialBase(Look::RingImages, parent)
    , mEditor(new QLineEdit(this))
{
    // A child that was never hidden explicitly would appear with its parent, and isEditorOpen()
    // would take it for open.
    mEditor->hide();
    mEditor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mEditorSheet = editorStyle("QLineEdit {   color: rgb(%1, %2, %3);   background-color: transparent;}", mTextColor);
    mEditor->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter sees FocusOut before the line edit does, so the edit is already closed when the
    // line edit's own editingFinished arrives and commitEditor() ignores it.
    mEditor->installEventFilter(this);
    connect(mEditor, &QLineEdit::editingFinished, this, &DialS1M5::commitEditor);
}

DialS1M5::~DialS1M5()
{
    // The editor outlives this part of the dial; it must not call back into it.
    mEditor->removeEventFilter(this);
    mEditor->disconnect(this);
}

// Emits nothing; restoreDefault() and commitEditor() emit valueChanged themselves after calling
// it.
DialS1M5& DialS1M5::setValue(float value)
{
    if (std::isnan(value))
        return *this;
    mValue = clampToRange(value);
    if (isListMode())
        followNearest(mValue);
    update();
    return *this;
}

DialS1M5& DialS1M5::setDefault(float value)
{
    if (mValueMode == 1 && mValueList.isEmpty())
        return *this;
    assignDefault(value);
    return *this;
}

DialS1M5& DialS1M5::setRange(float minimum, float maximum)
{
    assignRange(minimum, maximum);
    return *this;
}

DialS1M5& DialS1M5::setValueList(const QList<float>& values)
{
    if (values.isEmpty()) {
        qWarning("DialS1M5::setValueList //value list is empty");
        return *this;
    }
    if (!isAscending(values)) {
        qWarning("DialS1M5::setValueList //value list is not ascending");
        return *this;
    }
    mValueList = values;
    mMinimum = values.first();
    mMaximum = values.last();
    // Keeps the index valid for a shorter list: index 7 becomes 2 with three entries. The current
    // value is neither changed nor matched to the new list.
    mListIndex = std::clamp(mListIndex, 0, int(values.size()) - 1);
    return *this;
}

DialS1M5& DialS1M5::setValueMode(int mode)
{
    if (mode >= 0 && mode <= 2)
        mValueMode = mode;
    return *this;
}

// The step is checked against the current bounds, so the range or list has to be in place first.
DialS1M5& DialS1M5::setDragStep(float step)
{
    if (isValidStep(step))
        mDragStep = step;
    return *this;
}

DialS1M5& DialS1M5::setKeyStep(float step)
{
    if (isValidStep(step))
        mKeyStep = step;
    return *this;
}

DialS1M5& DialS1M5::setWheelStep(float step)
{
    if (isValidStep(step))
        mWheelStep = step;
    return *this;
}

DialS1M5& DialS1M5::setDecimals(int decimals)
{
    if (decimals < 0 || decimals > 4)
        return *this;
    return repainted(mDecimals, decimals);
}

DialS1M5& DialS1M5::setSuffix(const QString& suffix)
{
    return repainted(mSuffix, suffix);
}

DialS1M5& DialS1M5::setSizeText(const QString& text)
{
    mSizeText = text;
    return *this;
}

DialS1M5& DialS1M5::setShowText(bool show)
{
    return repainted(mShowText, show);
}

DialS1M5& DialS1M5::setShowSign(bool show)
{
    return repainted(mShowSign, show);
}

DialS1M5& DialS1M5::setShowPlusInfinity(bool show)
{
    mShowPlusInfinity = show;
    return *this;
}

DialS1M5& DialS1M5::setArcFromCenter(bool fromCenter)
{
    return repainted(mArcFromCenter, fromCenter);
}

DialS1M5& DialS1M5::setNeutral(bool neutral)
{
    return repainted(mNeutral, neutral);
}

DialS1M5& DialS1M5::setInactiveColor(const QColor& color)
{
    return repainted(mInactiveColor, color);
}

DialS1M5& DialS1M5::setBackgroundColor(const QColor& color)
{
    return repainted(mBackgroundColor, color);
}

DialS1M5& DialS1M5::setShowArc(bool show)
{
    return repainted(mShowArc, show);
}

DialS1M5& DialS1M5::setFont(const QFont& font)
{
    assignFont(font);
    return *this;
}

DialS1M5& DialS1M5::setEditable(bool editable)
{
    mEditable = editable;
    // The validator copies bounds and precision now and does not follow later changes. It shares
    // one slot with the pattern validator of setEditPrecision(), so whichever setter runs last
    // decides what can be typed.
    replaceValidator(new QDoubleValidator(mMinimum, mMaximum, mEditPrecision, this));
    mEditorSheet = editorStyle(
        "QLineEdit {   background-color: transparent;   border:none;   color: rgb(%1, %2, %3);}", mTextColor);
    return *this;
}

DialS1M5& DialS1M5::setEditPrecision(int decimals)
{
    if (decimals < 0)
        return *this;
    mEditPrecision = decimals;
    replaceValidator(new QRegularExpressionValidator(QRegularExpression(editPattern()), this));
    return *this;
}

DialS1M5& DialS1M5::setEditFontScale(double scale)
{
    return repainted(mEditFontScale, float(scale));
}

DialS1M5& DialS1M5::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    return *this;
}

// Spreads the entries evenly, whatever their values: index 2 of five entries gives 270 * 2 / 4 =
// 135 degrees. A list with one entry or none gives 0, which also avoids dividing by zero.
float DialS1M5::scaleAngle() const
{
    if (!isListMode())
        return DialBase::scaleAngle();
    const int last = int(mValueList.size()) - 1;
    if (last <= 0)
        return 0.0f;
    return 270.0f * float(std::clamp(mListIndex, 0, last)) / float(last);
}

QString DialS1M5::valueText() const
{
    // With decimals the number is rounded (2.34 at one decimal reads "2.3"); with none it is cut
    // at the point, so 2.9 reads "2".
    QString text = QString::number(mValue, 'f', mDecimals + 6);
    const qsizetype point = text.indexOf('.');
    if (mDecimals >= 1 && point >= 0)
        text = QString::number(text.toFloat(), 'f', mDecimals);
    else if (mDecimals == 0 && point >= 1)
        text.truncate(point);
    if (mShowSign && mValue > 0.0f)
        text.prepend('+');
    // Compares the number as displayed, not mValue: with a maximum of 10 and one decimal, 9.97
    // reads "10.0" and becomes the infinity sign. The suffix is added afterwards because it would
    // break the parsing.
    if (mShowPlusInfinity && text.toFloat() == mMaximum)
        text = QStringLiteral("+∞");
    return text + mSuffix;
}

// Works from the position at the start of the drag, not from the previous move, so steps is a
// running total and fractions are not lost: start index 4, three steps of 0.5 give 5.5, hence
// index 5. In mode 2 the value also lands on list entries.
void DialS1M5::dragBy(int steps)
{
    mNeutral = false;
    if (isWaitingForList())
        return;
    float candidate;
    if (isListMode()) {
        mListIndex = listIndexAt(mDragStartIndex + double(steps) * mDragStep);
        candidate = mValueList.at(mListIndex);
    } else {
        candidate = clampToRange(mDragStartValue + float(steps) * mDragStep);
    }
    changeValue(candidate);
    update();
}

// Counts from the current position, unlike a drag. Mode 1 moves by entries; modes 0 and 2 move the
// value by units.
void DialS1M5::turnBy(int notches)
{
    mNeutral = false;
    if (isWaitingForList())
        return;
    if (mValueMode == 1) {
        mListIndex = listIndexAt(mListIndex + double(notches) * mWheelStep);
        changeValue(mValueList.at(mListIndex));
        return;
    }
    const float candidate = clampToRange(mValue + float(notches) * mWheelStep);
    // The index is updated before the value changes, so that scaleAngle() already matches when
    // changeValue() runs.
    if (mValueMode == 2)
        followNearest(candidate);
    changeValue(candidate);
}

// Same scheme as turnBy() with the key step. The neutral state is cleared by keyPressEvent(), not
// here.
void DialS1M5::stepBy(int direction)
{
    if (isWaitingForList())
        return;
    if (mValueMode == 1) {
        mListIndex = listIndexAt(mListIndex + double(direction) * mKeyStep);
        changeValue(mValueList.at(mListIndex));
        return;
    }
    const float candidate = clampToRange(mValue + float(direction) * mKeyStep);
    if (mValueMode == 2)
        followNearest(candidate);
    changeValue(candidate);
}

// A neutral knob keeps its value, and a knob already at its default sends no signal.
void DialS1M5::restoreDefault()
{
    if (mNeutral || mDefault == mValue)
        return;
    setValue(mDefault);
    emit valueChanged(mValue);
}

// A neutral knob shows only the background ring and an inactive pointer; a disabled one keeps its
// wedge, taken from the disabled image.
void DialS1M5::paintKnob(QPainter& painter)
{
    const bool active = isEnabled() && !mNeutral;
    DialPainter::paintImage(painter, mKnobRect, DialPainter::kBackgroundRing);
    if (!mNeutral) {
        DialPainter::paintImageWedge(painter, mKnobRect,
                                     isEnabled() ? DialPainter::kValueRing : DialPainter::kDisabledValueRing,
                                     arcStart(), arcSpan());
    }
    DialPainter::paintImagePointer(painter, mKnobRect, scaleAngle(), active ? mPointerColor : mInactiveColor);
    // The editor is transparent and lies over the same spot, so the painted text would show
    // through it.
    if (mShowText && !isEditorOpen()) {
        DialPainter::paintFittedText(painter, DialPainter::imageTextRect(mKnobRect, 0.6), mFont, mSizeText,
                                     active ? mTextColor : mInactiveColor, valueText());
    }
}

void DialS1M5::mousePressEvent(QMouseEvent* event)
{
    if (!mKnobRect.contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton) {
        DialBase::mousePressEvent(event);
        // List counterpart of mDragStartValue: dragBy() counts entries from here.
        mDragStartIndex = mListIndex;
    } else if (event->button() == Qt::RightButton && mEditable && !mNeutral) {
        openEditor();
    }
}

void DialS1M5::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event hands it to the parent widget, so a surrounding scroll area can still use
    // it.
    if (isEditorOpen()) {
        event->ignore();
        return;
    }
    DialBase::wheelEvent(event);
}

void DialS1M5::keyPressEvent(QKeyEvent* event)
{
    // Keys the line edit does not use come up to its parent. Accepting them here keeps them from
    // moving the knob during an edit.
    if (isEditorOpen()) {
        event->accept();
        return;
    }
    mNeutral = false;
    DialBase::keyPressEvent(event);
}

bool DialS1M5::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the editor ends the edit: a complete number is taken as if
    // Return had been pressed, anything else is dropped.
    if (watched == mEditor && event->type() == QEvent::FocusOut && isEditorOpen()) {
        if (mEditor->hasAcceptableInput())
            commitEditor();
        else
            closeEditor();
    }
    return DialBase::eventFilter(watched, event);
}

// Finds the first entry not below value and compares it with its predecessor. In -10, 0, 10 the
// value 4 gives index 1 and 6 gives index 2; values beyond either end take the end entry.
int DialS1M5::nearestIndex(float value) const
{
    if (mValueList.isEmpty())
        return -1;
    const auto begin = mValueList.cbegin();
    const auto end = mValueList.cend();
    const auto above = std::lower_bound(begin, end, value);
    if (above == begin)
        return 0;
    if (above == end)
        return int(mValueList.size()) - 1;
    // The nearer neighbour, the lower one on a tie; an entry within float
    // noise of the value is always the nearer one.
    const auto below = above - 1;
    return int((value - *below <= *above - value ? below : above) - begin);
}

void DialS1M5::followNearest(float value)
{
    const int index = nearestIndex(value);
    if (index >= 0)
        mListIndex = index;
}

// Needs a non-empty list, since std::clamp requires its upper bound not to be below 0; callers
// check isWaitingForList() first. Clamping happens before the conversion to int, so a huge index
// cannot overflow.
int DialS1M5::listIndexAt(double index) const
{
    const double last = double(mValueList.size() - 1);
    return int(std::clamp(std::trunc(index), 0.0, last));
}

// isHidden() reports an explicit hide, so an open editor still counts as open while its window is
// not visible. During closeEditor() the answer is already no.
bool DialS1M5::isEditorOpen() const
{
    return !mEditor->isHidden() && !mClosingEditor;
}

void DialS1M5::openEditor()
{
    const QRect area = DialPainter::imageTextRect(mKnobRect, 0.9);
    const QString text = QString::number(mValue, 'f', mEditPrecision);
    QFont font = mFont;
    const int fitted = GlobalFont::instance().getSuitablePointSizeInRect(mFont, text, area);
    // Scales the fitted size and cuts it to whole points (15 at 0.5 gives 7), but not below 1, as
    // QFont refuses sizes of 0 or less.
    font.setPointSize(std::max(1, int(float(fitted) * mEditFontScale)));
    // The editor takes its sheet when it first opens: most dials are never
    // edited, and a sheet of its own costs every hidden editor memory.
    StyleSheet::set(mEditor, mEditorSheet);
    mEditor->setGeometry(area);
    mEditor->setFont(font);
    mEditor->setText(text);
    mEditor->show();
    // The editor needs the focus, because losing it is one of the ways an edit ends.
    mEditor->setFocus();
    update();
}

// Runs on Return and on focus loss. Empty or unreadable text keeps the old value; a number beyond
// the range is clamped by setValue(), so 250 becomes 100 in a range of 0 to 100. The signal is
// sent even if the value stays the same.
void DialS1M5::commitEditor()
{
    if (!isEditorOpen())
        return;
    mNeutral = false;
    bool parsed = false;
    const float typed = mEditor->text().toFloat(&parsed);
    // Closed before the value is set and announced, so a slot that moves the focus cannot start a
    // second commit.
    closeEditor();
    if (!parsed || std::isnan(typed))
        return;
    setValue(typed);
    emit valueChanged(mValue);
}

void DialS1M5::closeEditor()
{
    // Taking the focus back makes the editor lose it. That loss is this
    // closing, not the user leaving the editor, so it must not commit again.
    mClosingEditor = true;
    if (mEditor->hasFocus())
        setFocus();
    mEditor->hide();
    mClosingEditor = false;
    update();
}

// Limits the digit count, not the value. For -60 to 12 with sign and one decimal it yields
// ^[-+]?[0-9]{1,2}(\.[0-9]{0,1})?$, which accepts 99. Sign, bounds and precision are read at the
// time of the call.
QString DialS1M5::editPattern() const
{
    const QString sign = mShowSign ? QStringLiteral("[-+]?") : QString();
    // Rounded down first, because formatting 99.5 without decimals could give "100" and allow a
    // third digit.
    const double largest = std::floor(std::max(std::fabs(double(mMinimum)), std::fabs(double(mMaximum))));
    const QString integer = QStringLiteral("[0-9]{1,%1}").arg(QString::number(largest, 'f', 0).size());
    if (mEditPrecision > 0)
        return QStringLiteral("^%1%2(\\.[0-9]{0,%3})?$").arg(sign, integer).arg(mEditPrecision);
    return QStringLiteral("^%1%2$").arg(sign, integer);
}

// The line edit does not own its validator. The new one is installed before the old one is
// deleted, so the editor never points at a deleted object.
void DialS1M5::replaceValidator(QValidator* validator)
{
    mEditor->setValidator(validator);
    delete mValidator;
    mValidator = validator;
}

// Both arguments must deduce the same T, which is why setEditFontScale() converts its double to
// float. Repaints even when the value is unchanged.
template <typename T>
DialS1M5& DialS1M5::repainted(T& member, const T& value)
{
    member = value;
    update();
    return *this;
}
