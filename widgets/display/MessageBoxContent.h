#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>

class QCheckBox;
class QLabel;
class QLayout;
class QPushButton;

// The shared core of the message-box contents: the base font that each
// content fits to its own size, the signal that reports every press to the
// opener (always with an empty object name), and the text tables of both
// languages. A content never closes anything itself.
class MessageBoxContent : public QWidget
{
    Q_OBJECT

public:
    static const char* const kGreyButtonStyle;
    static const char* const kGreenButtonStyle;
    static const char* const kRedButtonStyle;
    static const char* const kWhiteLabelStyle;
    static const char* const kNoticeLabelStyle;
    // %1 the spacing, %2 the indicator side.
    static const char* const kCheckBoxStyleTemplate;

    explicit MessageBoxContent(QWidget* parent = nullptr);

    // Stores the base font and fits every child's font to the current size again.
    void setFont(const QFont& font);
    const QFont& baseFont() const { return mBaseFont; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    struct Text {
        QWidget* widget;
        QString english;
        QString chinese;
    };

    void report(const QString& attribute, const QString& value);
    // Sets every text for "English" or "Chinese"; any other language sets none.
    static bool applyTexts(const QString& language, const QList<Text>& texts);
    // The result listed for an attribute, or none.
    static std::optional<int> resultOf(const QString& attribute, const QList<QPair<QString, int>>& results);
    // The base font at a point size (a size below 1 is taken as 1).
    QFont baseFontAt(int pointSize) const;
    // Gives each widget the base font at a point size.
    void setFonts(std::initializer_list<QWidget*> widgets, int pointSize) const;
    // The point size whose line fits a twelfth of the content's height.
    int twelfthHeightPointSize() const;
    static QString checkBoxStyle(double spacing, double indicator);

    QLabel* makeLabel(const QString& name, const QString& style = QString());
    QPushButton* makeButton(const QString& name, const QString& style);
    // A button whose click reports (attribute, "1").
    QPushButton* makeReportButton(const QString& name, const QString& style, const QString& attribute);
    QCheckBox* makeCheckBox(const QString& name, const QString& style);
    // Expanding both ways with a 1 x 1 minimum, as every item of the forms.
    static void makeFormItem(QWidget* widget);
    // Names the form after its class when it has no name, installs the layout
    // and gives the form its design size.
    void finishForm(const QString& className, QLayout* layout);

private:
    QFont mBaseFont;
};
