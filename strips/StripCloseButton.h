#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

// The hover close button of a strip's name field. Hovering the name field or
// the button shows the button after 100 ms; leaving both (checked at the next
// turn of the event loop) or pressing the name field hides it again; when the
// strip moves under a resting cursor, the delay starts anew. All of this only
// while `active` says so (the strip is enabled and hideable). A click asks
// for the strip to be hidden (hideRequested) and hides the button.
class StripCloseButton : public QObject
{
    Q_OBJECT

public:
    static constexpr int HoverDelayMs = 100;

    // The button's look, selecting on a property the button carries: part of
    // the sheet of the container the strips live in (the button shows only in
    // a band that lets its strips be hidden), set before the strips are in it.
    static const QString& hostRules();

    // Uses the form's button when given (it moves onto the strip), otherwise
    // makes one named "pushButtonClose". A child of the strip.
    StripCloseButton(QWidget* strip, QLineEdit* nameField, std::function<bool()> active,
                     QPushButton* button = nullptr);

    QPushButton* button() const { return mButton; }
    QTimer& timer() { return mTimer; }
    // How the button's distance of 1.3 sides from the field's right end is
    // truncated: on its own before it is subtracted (the button never less
    // than that distance from the end), or with the position it gives.
    enum class Truncate { Distance, Position };

    // Over the right end of the name field (strip coordinates): a square of
    // half the field's height, centred in height, 1.3 sides from its right.
    void placeOver(const QRect& nameField, Truncate truncate = Truncate::Distance);

signals:
    void hideRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void in_mTimer_timeout();
    void in_mButton_clicked();

private:
    bool cursorOverNameField() const;
    void hideButton();

    QWidget* mStrip;
    QLineEdit* mNameField;
    QPushButton* mButton;
    std::function<bool()> mActive;
    QTimer mTimer;
};
