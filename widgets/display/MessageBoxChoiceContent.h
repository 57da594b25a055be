#pragma once

#include "widgets/display/MessageBoxContent.h"

class QCheckBox;
class QPushButton;

// The shared core of the questions with exclusive choices: a column of check
// boxes of which exactly one is checked (and cannot be unchecked by clicking
// it), then "Cancel" and "Ok", both reporting the choice "Item1", "Item2" ...
class MessageBoxChoiceContent : public MessageBoxContent
{
    Q_OBJECT

public:
    QString choice() const { return mChoice; }

    // The opener's answer: "Cancel" 2; "Ok" with "Item1" 3, "Item2" 4 ...
    static std::optional<int> answer(const QString& attribute, const QString& value);
    static QSizeF shares() { return { 0.53, 0.40 }; }

protected:
    // choiceRowStretch and spacerStretch are the stretch factors of the row of
    // boxes and of the spacer below it.
    MessageBoxChoiceContent(
        const QString& className, int boxCount, int choiceRowStretch, int spacerStretch, QWidget* parent);

    // The texts of the boxes in order, then those of the two buttons.
    void applyChoiceTexts(const QString& language, const QList<Text>& boxTexts);
    QCheckBox* checkBox(int index) const { return mCheckBoxes.at(index); }

    void resizeEvent(QResizeEvent* event) override;

private:
    void onCheckBoxStateChanged(int index, int state);

    QList<QCheckBox*> mCheckBoxes;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QString mChoice;
};
