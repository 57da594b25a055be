#pragma once

#include "widgets/controls/PushButtonGroupBase.h"

#include <QStringList>
#include <QTimer>

// A push-button group of independent toggles. The checked buttons form a bit
// mask (bit i for the i-th button from the top) and the frame shows the
// picture drawn for that mask. Gesture buttons report single and double
// clicks of each mouse button; a left single click then also toggles them.
class PushButtonGroupToggleBase : public PushButtonGroupBase {
    Q_OBJECT

public:
    static constexpr int kGestureInterval = 200;

    // Sets one button by name: any state text that reads as a non-zero
    // integer checks it, anything else unchecks it. stateChanged carries the
    // text unchanged. Unknown names change nothing.
    PushButtonGroupToggleBase* setState(QString button, QString state, bool emitSignal);
    // "1" when the named button is checked, otherwise "0".
    QString getState(QString button) const;

protected:
    PushButtonGroupToggleBase(
        QWidget* parent, int pictureSetNumber, const FontReference& font, const QStringList& gestureButtons = {});

    // What the buttons' click slots do.
    void buttonClicked(const QString& button, bool checked);
    // Gesture groups emit their mouseClickEvent here.
    virtual void emitMouseClickEvent(const QString& button, const QString& event);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endGestureAsSingle();

    QTimer mTimer { this };
    QPushButton* mPressedButton = nullptr;
    int mMouseButton = 0;
    int mState = 0;
};
