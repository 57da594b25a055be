#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;

// A picture from the resource tree animated by itself: in the spinning mode
// (0) the first picture of the list, scaled into the widget, turns a further
// 10 degrees every 20 ms; in the counting mode (1) ticks are only counted.
// The timer runs only while the spinner is shown.
class GIFViewer : public QWidget
{
    Q_OBJECT

public:
    explicit GIFViewer(QWidget* parent = nullptr, int mode = 0, const QStringList& images = {});

    void setImages(const QStringList& images);
    void start();

    quint32 angle() const { return mAngle; }
    int mode() const { return mMode; }
    bool isRunning() const { return mTimer.isActive(); }

public slots:
    void in_mTimer_timeout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QPixmap& scaledPicture();

    QLabel* mLabelMovie;
    int mMode;
    QStringList mImages;
    // The first picture at the label's size, made again when that changes;
    // the whole file is not kept.
    QPixmap mScaled;
    QSize mScaledRoom; // invalid until made
    QTimer mTimer;
    quint32 mAngle = 0;
    bool mStarted = false;
};
