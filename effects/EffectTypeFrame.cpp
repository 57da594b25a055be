/*
 * Builds a button group whose look comes from one picture on the frame behind it, not from the
 * buttons. build turns the stretches of a picture set into a grid, and showPicture later swaps the
 * picture as the lit buttons change. Both must be given the same set number, or the click areas no
 * longer match the drawn buttons.
 */
#include "effects/EffectTypeFrame.h"

#include "widgets/controls/PushButtonGroupPictureSet.h"
#include "widgets/display/StyleSheet.h"

#include <QDebug>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Grid rows: the frame's top spacer, the button column's buttons and gaps,
// the bottom spacer; a one-button set keeps the frame's own three rows.
QList<int> gridRows(const PushButtonGroupPictureSet& set)
{
    // Frame rows 10, 80, 10 with column rows 30, 5, 30 become 10, 30, 5, 30, 10: the middle row is
    // replaced by the buttons and their gap.
    if (set.columnRows.size() <= 1 || set.frameRows.size() != 3)
        return set.frameRows;
    QList<int> rows { set.frameRows.first() };
    rows += set.columnRows;
    rows += set.frameRows.last();
    return rows;
}

} // namespace

void EffectTypeFrame::build(QWidget* frame, const QString& gridName, int pictureSet,
                            const QList<QPushButton*>& buttons)
{
    const PushButtonGroupPictureSet* set = PushButtonGroupPictureSet::find(pictureSet);
    if (!set) {
        qWarning() << "EffectTypeFrame::build //no button picture set" << pictureSet;
        return;
    }
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(gridName);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<int> rows = gridRows(*set);
    const QList<int> columns = set->frameColumns.isEmpty() ? QList<int> { 0, 1, 0 } : set->frameColumns;
    for (int row = 0; row < rows.size(); ++row) {
        grid->setRowStretch(row, rows.at(row));
        // Row 1 holds button 0 and row 3 button 1; with two buttons, row 5 gets a spacer.
        const int button = (row - 1) / 2;
        const bool buttonRow = row % 2 == 1 && button < buttons.size();
        for (int column = 0; column < columns.size(); ++column) {
            if (buttonRow && column == 1) {
                QPushButton* pushButton = buttons.at(button);
                pushButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                pushButton->setMinimumSize(1, 1);
                pushButton->setFocusPolicy(Qt::NoFocus);
                grid->addWidget(pushButton, row, column);
            } else {
                grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column);
            }
        }
    }
    for (int column = 0; column < columns.size(); ++column)
        grid->setColumnStretch(column, columns.at(column));
}

QString EffectTypeFrame::pictureOf(int pictureSet, int litMask)
{
    const PushButtonGroupPictureSet* set = PushButtonGroupPictureSet::find(pictureSet);
    // An unknown set and a negative mask both end as -1, hence an empty path.
    const int picture = set && litMask >= 0 ? set->pictureFor(litMask) : -1;
    return picture < 0 ? QString() : PushButtonGroupPictureSet::resourcePath(pictureSet, picture);
}

void EffectTypeFrame::showPicture(QWidget* frame, int pictureSet, int litMask)
{
    // The selector uses the frame's object name, so the name must be set before this call and kept
    // afterwards.
    StyleSheet::set(
        frame, QStringLiteral("QWidget#%1{image:url(%2);}").arg(frame->objectName(), pictureOf(pictureSet, litMask)));
}
