#pragma once

#include "widgets/display/FirstSize.h"

#include <QColor>
#include <QComboBox>

// The read-only selector of the settings pages and the band editor: its text
// sits in a disabled line edit (so it can be right-aligned or centred), any
// press on the field opens the list at once, without animation, and the
// list draws its entries centred. Owners use QComboBox's own signals.
class ComboBoxS1M3 : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxS1M3(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

    ComboBoxS1M3& setColor(const QColor& color);
    ComboBoxS1M3& setFont(const QFont& font);
    ComboBoxS1M3& setArrowRatio(double ratio);
    QColor color() const { return mColor; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // QLineEdit keeps this much free on either side of its text.
    static constexpr int kLineEditSideMargin = 2;

    void applyStyle();
    void fitShownText();

    QWidget* mPopupContainer = nullptr;
    FirstSize mFirstSize;
    double mArrowRatio = 1.0;
    QColor mColor { Qt::white };
};
