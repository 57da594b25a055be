#pragma once

#include "widgets/controls/PushButtonGroupBase.h"

// The microphone selector of the input strips: one of "Mic1", "Mic35" and
// "MicHP", shown by the picture alone.
class PushButtonGroupS1M9 : public PushButtonGroupBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M9(QWidget* parent = nullptr);

    // Selects the named item; stateChanged follows only when the item
    // changes, with `state` passed on unread. Unknown names change nothing.
    PushButtonGroupS1M9* setState(QString item, QString state, bool emitSignal);
    // The selected item, whatever the argument.
    QString getState(QString button) const;

public slots:
    void on_PushButtonMic1_clicked(bool checked);
    void on_PushButtonMic35_clicked(bool checked);
    void on_PushButtonMicHP_clicked(bool checked);

private:
    QString mCurrentItem;
};
