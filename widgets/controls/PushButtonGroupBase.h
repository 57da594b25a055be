#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class PushButtonGroupPictureSet;
class QFrame;
class QPushButton;

// The shared core of the push-button groups (PushButtonGroupS1M1 ...): a
// column of text-less checkable buttons over a frame whose picture shows the
// whole group, labels and lit buttons included. The buttons sit where the
// picture set's stretch factors put them and are transparent, so only the
// picture is seen. Derived classes decide what a state means and which
// picture a state shows.
class PushButtonGroupBase : public QWidget {
    Q_OBJECT

public:
    // What the font is fitted to on every resize (the result minus 1 goes to
    // every button).
    struct FontReference {
        enum class Kind {
            Height, // the button's height
            ButtonText, // the button's own text in its rectangle
            Word, // `word` in the button's rectangle
        };
        Kind kind;
        QString button;
        QString word;
    };

signals:
    void stateChanged(QString button, QString state);

protected:
    // Toggles colour their buttons' text by the checked state.
    enum class Buttons { Plain, Toggles };

    PushButtonGroupBase(QWidget* parent, int pictureSet, const FontReference& font, Buttons buttons = Buttons::Plain);

    // Names the group after its class unless it has a name, and connects the
    // buttons' clicked(bool) to the derived class's on_PushButton<name>_clicked
    // slots; called by the derived constructor, whose slots exist by then.
    void finishConstruction();

    const PushButtonGroupPictureSet& pictureSet() const;
    QFrame* frame() const;
    QPushButton* buttonAt(int index) const;
    // -1 when the group has no button of that name.
    int buttonIndex(const QString& name) const;
    QString buttonName(const QObject* button) const;
    // Shows the picture drawn for the lit buttons of `mask` (none when the
    // set has no picture for it).
    void showPicture(int mask);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm(Buttons buttons);
    QString pictureRules() const;
    void fitFont();

    const PushButtonGroupPictureSet& mSet;
    FontReference mFontReference;
    QFrame* mFrame = nullptr;
    QList<QPushButton*> mButtons;
    QFont mFont;
    QHash<int, int> mPictureOfMask;
    std::optional<int> mShownPicture; // none: the frame carries no picture number
};
