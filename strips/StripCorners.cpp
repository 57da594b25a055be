#include "strips/StripCorners.h"

#include "widgets/display/StyleSheet.h"

#include <QWidget>

QString StripCorners::frameStyle(int radius)
{
    return QStringLiteral("QFrame {   background-color: #161616;   border-radius: %1px;}").arg(radius);
}

QString StripCorners::overlayStyle(int radius)
{
    return QStringLiteral("QWidget {   background-color: rgba(31, 31, 31, 153);   border-top-left-radius: %1px; "
                          "border-top-right-radius: %1px;}")
        .arg(radius);
}

QString StripCorners::nameFieldStyle(int radius)
{
    return QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);   "
                          "border-top-left-radius: %1px; border-top-right-radius: %1px;   selection-color: rgb(0, "
                          "121, 107);   selection-background-color: rgb(224, 247, 250);}")
        .arg(radius);
}

void StripCorners::apply(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius)
{
    if (frame)
        StyleSheet::set(frame, frameStyle(radius));
    if (overlay)
        StyleSheet::set(overlay, overlayStyle(radius));
    if (nameField)
        StyleSheet::set(nameField, nameFieldStyle(radius));
}
