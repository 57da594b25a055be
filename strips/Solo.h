#pragma once

#include <QString>
#include <QWidget>

// The base of every strip with SOLO and MUTE: it turns SOLO into MUTE. While
// any strip of a band is soloed (the band's counter is not 0), every strip of
// that band shows and sends MUTE = not SOLO; the user's own MUTE of each side
// is kept aside and comes back when the band's last solo goes off. The device
// only ever receives MUTE.
//
// Solo holds no buttons: each strip implements the operations below on its
// own button groups. A mono strip implements only the six of its one pair;
// the left and right ones are kept as they are here: showing and pressing do
// nothing and they read as off.
class Solo : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The band's solo counter; not owned. A strip whose counter was never set
    // reads it as 0.
    void setSoloCount(int* count) { soloCount = count; }
    bool isSoloMode() const { return soloCount && *soloCount != 0; }
    bool isLinked() const { return linked; }

    // Re-derives the shown MUTE of all three sides from the band's state.
    void refreshMute();
    // Called right after a MUTE of that side changed; true: store the new MUTE.
    bool muteChanged();
    bool muteLeftChanged();
    bool muteRightChanged();
    // Called right after a SOLO of that side changed; always true (store SOLO).
    bool soloChanged();
    bool soloLeftChanged();
    bool soloRightChanged();
    // Shows the stored state at the end of a workspace load; emits nothing.
    void loadSoloState(bool linked, bool soloMain, bool soloLeft, bool soloRight, bool muteMain, bool muteLeft,
                       bool muteRight);
    // Stereo mixer strips: the main pair (true) or the left and right pairs
    // become the active set; only the band's count changes.
    void setLinked(bool linked);

    virtual void showSolo(bool state) = 0;
    virtual void showSoloLeft(bool) { }
    virtual void showSoloRight(bool) { }
    virtual void showMute(bool state) = 0;
    virtual void showMuteLeft(bool) { }
    virtual void showMuteRight(bool) { }
    virtual void pressSolo(bool state) = 0;
    virtual void pressSoloLeft(bool) { }
    virtual void pressSoloRight(bool) { }
    virtual void pressMute(bool state) = 0;
    virtual void pressMuteLeft(bool) { }
    virtual void pressMuteRight(bool) { }
    virtual bool isSolo() const = 0;
    virtual bool isSoloLeft() const { return false; }
    virtual bool isSoloRight() const { return false; }
    virtual bool isMute() const = 0;
    virtual bool isMuteLeft() const { return false; }
    virtual bool isMuteRight() const { return false; }

signals:
    // One solo of the strip went on or off; the band counts every emission.
    void soloStateChanged(QString objectName, bool state);

private:
    enum class Side { Main, Left, Right };

    bool soloOf(Side side) const;
    bool muteOf(Side side) const;
    bool& savedMuteOf(Side side);
    void showSoloOf(Side side, bool state);
    void showMuteOf(Side side, bool state);
    void pressSoloOf(Side side, bool state);
    void pressMuteOf(Side side, bool state);

    void refreshSide(Side side);
    bool sideMuteChanged(Side side);
    bool sideSoloChanged(Side side);

    int* soloCount = nullptr;
    bool linked = false;
    bool savedMute = false;
    bool savedMuteLeft = false;
    bool savedMuteRight = false;
};
