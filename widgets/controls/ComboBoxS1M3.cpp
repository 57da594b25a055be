#include "widgets/controls/ComboBoxS1M3.h"

#include "app/GlobalFont.h"
#include "widgets/controls/HeaderComboStyle.h"
#include "widgets/controls/RightAlignDelegate.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

ComboBoxS1M3::ComboBoxS1M3(QWidget* parent, Qt::Alignment alignment)
    : QComboBox(parent)
{
    setItemDelegate(new RightAlignDelegate(this));
    setEditable(true);
    QLineEdit* edit = lineEdit();
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setStyleSheet("background: transparent; border: none; color: white;");
    edit->setAlignment(alignment);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &ComboBoxS1M3::fitShownText);
    mPopupContainer = view()->parentWidget();
    mPopupContainer->installEventFilter(this);
    mFirstSize.record(this);
    // No Qt::WA_NoMousePropagation here: it would keep the wheel from the
    // page behind the box, which must scroll.
}

ComboBoxS1M3& ComboBoxS1M3::setColor(const QColor& color)
{
    mColor = color;
    return *this;
}

ComboBoxS1M3& ComboBoxS1M3::setFont(const QFont& font)
{
    QComboBox::setFont(font);
    lineEdit()->setFont(font);
    fitShownText();
    return *this;
}

// The sheet follows the height: a box still at the size it was made with and
// not yet shown takes it with the resize it gets before it shows, not now
// (each sheet set re-resolves the box and its parts).
ComboBoxS1M3& ComboBoxS1M3::setArrowRatio(double ratio)
{
    mArrowRatio = ratio;
    if (!mFirstSize.awaited(this))
        applyStyle();
    return *this;
}

bool ComboBoxS1M3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        showPopup();
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::Resize)
        fitShownText();
    if (watched == mPopupContainer) {
        if (event->type() == QEvent::MouseButtonPress)
            mPopupContainer->setAttribute(Qt::WA_NoMouseReplay);
        else if (event->type() == QEvent::MouseButtonRelease)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBoxS1M3::mousePressEvent(QMouseEvent*)
{
    showPopup();
}

void ComboBoxS1M3::showPopup()
{
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QComboBox::showPopup();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}

void ComboBoxS1M3::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    applyStyle();
}

// The field is narrower than some entries at the box's font (a sample rate
// with its unit in the settings' narrow column): such a text is shown in the
// largest smaller font that fits rather than cut at its start.
void ComboBoxS1M3::fitShownText()
{
    QLineEdit* edit = lineEdit();
    QFont shown = font();
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * kLineEditSideMargin;
    const QString text = edit->text();
    if (shown.pointSize() > 0 && room > 0 && QFontMetrics(shown).horizontalAdvance(text) > room) {
        const int fitting = GlobalFont::instance().getSuitablePointSizeByWidth(shown, text, room);
        shown.setPointSize(qBound(1, fitting, shown.pointSize()));
    }
    if (edit->font() != shown)
        edit->setFont(shown);
}

void ComboBoxS1M3::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void ComboBoxS1M3::applyStyle()
{
    const int h = height();
    const QString d = StyleNumber::shortest(h * mArrowRatio);
    const QString s = StyleNumber::shortest(h * mArrowRatio / 3);
    const QString c = mColor.name();
    StyleSheet::set(this, QString("QComboBox {   border: none;   background: transparent;   color: %2;}"
                          "QComboBox::drop-down {   border: none;   subcontrol-origin: padding;"
                          "   subcontrol-position: top right;   width: %1px;}"
                          "QComboBox::down-arrow {   image: url(:/Icon/down.svg);   width: %1px;   height: %1px;}"
                          "QComboBox QAbstractItemView {   background: #2e2e2e;   color: %2;   border: 1px solid #555;"
                          "   border-radius: 5px;   outline: 0;}"
                          "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected {"
                          "   background: #444;}")
                      .arg(d, c)
        + HeaderComboStyle::scrollBarRules(s));
}
