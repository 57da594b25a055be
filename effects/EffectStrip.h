#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "effects/EffectBase.h"
#include "strips/StripLoad.h"
#include "widgets/controls/PushButtonS1M7.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class DialS1M3;
class QLineEdit;
class QPushButton;
class StripCloseButton;
class StripNameField;
class VolumeMeterS1M1;

// The shared core of the effect strips with a name header (noise cancel and
// reverb): the column of name field, hover close button, level meter beside
// the button cluster, dial and MUTE button; storing with the "Save_" echo;
// the words that the cluster's buttons store; the load frame; the column's
// placing, name font and rounded corners. A strip builds its form, hands the
// column's widgets to attachColumn, and gives its keys, caches, apply and
// what it shows of a load.
class EffectStrip : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    // One exclusive group of a button cluster: the key its buttons store and
    // their words, the first word belonging to button number firstButton.
    struct WordGroup {
        QString key;
        QStringList words;
        int firstButton;
    };

    // The rows of the column, in pixels of the strip's height.
    struct ColumnRows {
        int name;
        int meter;
        int dialTop;
        int dialHeight;
        int muteTop;
        int muteHeight;
    };

    ~EffectStrip() override;

    // Object name, workspace group and settings observer name at once.
    EffectStrip& setName(const QString& name);
    // The strip font: name field and value texts are fitted from it.
    EffectStrip& setFont(const QFont& font);

    void loadFromWorkspace() override;
    // No text of these strips follows the language.
    void settingsChanged(QString objectName, QString attribute, QString value) override;

    QLineEdit* nameField() const { return mColumn.nameField; }
    StripCloseButton* closeButton() const { return mCloseButton; }
    const QFont& stripFont() const { return mFont; }

    // The (key, word) that a click on the button stores; none for a button
    // of no group.
    static std::optional<QPair<QString, QString>> wordOfButton(const QList<WordGroup>& groups, int button);
    // The button that shows a stored word: its own, or the group's first for
    // a word the group does not know.
    static int buttonOfWord(const WordGroup& group, const QString& word);
    // The rows of a column of the given height.
    static ColumnRows columnRows(int height);

protected:
    struct Column {
        QLineEdit* nameField = nullptr;
        QPushButton* closeButton = nullptr;
        QWidget* cluster = nullptr;
        VolumeMeterS1M1* meter = nullptr;
        DialS1M3* dial = nullptr;
        PushButtonS1M7* mute = nullptr;
    };

    EffectStrip(QWidget* parent, const QString& name);

    // Takes the column's widgets: the name field keeps to the minimum width
    // and falls back to the default name, the close button hovers over it,
    // the meter gets its ratios, the dial loses its arc, MUTE is stored.
    void attachColumn(const Column& column);
    const Column& column() const { return mColumn; }

    // Stores into the strip's group and, with save-notify on, echoes it.
    void storeValue(const QString& key, const QVariant& value);
    // A user's change: stored, then applied.
    void storeAndApply(const QString& key, const QVariant& value);
    // A click of a cluster button: stores its word, then applies.
    void storeWordOfButton(const QList<WordGroup>& groups, int button);
    // Selects the button of each group's stored word (select(button)); a
    // word the group does not know gives the key's default (keyDefaults),
    // which is stored back.
    void showStoredWords(const QList<WordGroup>& groups, const std::function<void(int)>& select);

    // The keys after "ChannelName" with a new group's defaults, in the order
    // they are written and echoed.
    virtual StripLoad::Defaults keyDefaults() const = 0;
    virtual void resetCaches() = 0;
    // Shows the stored values of the strip's keys, without signals.
    virtual void showStored() = 0;
    // Places every part for the strip's size and fonts (at each resize and
    // after a change of font).
    virtual void layoutStrip() = 0;

    void resizeEvent(QResizeEvent* event) override;

    // Places the column in the part [0, width) of the strip's height and
    // returns its rows; then fits the name font and rounds the frame's and
    // the name field's corners for the strip's width.
    ColumnRows layoutColumn(QWidget* frame, int width, int height);

protected slots:
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);

private:
    Column mColumn;
    QFont mFont;
    StripNameField* mNameField = nullptr;
    StripCloseButton* mCloseButton = nullptr;
};
