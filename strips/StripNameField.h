#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// The name field of a strip: its text stays within the strip's minimum width
// less an offset at a small point size, cut to the longest prefix that fits
// in one step, and an emptied field gets the default name back when editing
// ends. As an object (a child of the strip) it connects itself to the field;
// the strip base deletes it in its destructor, so a field that loses its
// focus while the strip is being destroyed reaches nothing.
class StripNameField : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultPointSize = 5;
    static constexpr int DefaultWidthOffset = 6;

    StripNameField(QWidget* strip, QLineEdit* field, std::function<QString()> defaultName,
                   int widthOffset = DefaultWidthOffset, int pointSize = DefaultPointSize);

    QLineEdit* field() const { return mField; }

    // The text-changed handler: cuts a text that does not fit to its longest
    // fitting prefix, in one step.
    static void fit(QLineEdit* field, const QString& text, int stripMinimumWidth,
                    int widthOffset = DefaultWidthOffset, int pointSize = DefaultPointSize);
    // The editing-finished handler: puts the default back into an empty
    // field, clears the focus and returns the text to store as "ChannelName".
    static QString finish(QLineEdit* field, const QString& defaultName);

signals:
    // Editing ended with this text; the strip stores it as "ChannelName".
    void nameEdited(QString text);

private:
    QWidget* mStrip;
    QLineEdit* mField;
};
