/*
 * Builds each interface text by passing an Arabic source string through
 * QCoreApplication::translate under the single context "InterfaceTexts". An installed translator
 * that holds that context and string supplies its language's wording; otherwise the Arabic source
 * is returned as it stands.
 */
#include "controls/interface_texts.h"

#include <QCoreApplication>

namespace interfacetexts {

QString shapeName(Shape::Kind kind)
{
    // Rectangle and RoundedRectangle break out of the switch to share the general name below, as
    // would any value not listed.
    switch (kind) {
        case Shape::Kind::Ellipse:
            return QCoreApplication::translate("InterfaceTexts", "شكل بيضوي");
        case Shape::Kind::HorizontalLine:
            return QCoreApplication::translate("InterfaceTexts", "خط فاصل");
        case Shape::Kind::Rectangle:
        case Shape::Kind::RoundedRectangle:
            break;
    }
    return QCoreApplication::translate("InterfaceTexts", "إطار");
}

QString shapeColours(const QColor& outline, const QColor& fill)
{
    // QColor::name() gives "#rrggbb", so a red outline adds "#ff0000" right after the source
    // text's trailing space.
    QString text = QCoreApplication::translate("InterfaceTexts", "لون الإطار ") + outline.name();
    // An invalid fill colour stands for no fill, and then the fill part is left out.
    if (fill.isValid())
        text += QCoreApplication::translate("InterfaceTexts", "، لون التعبئة ") + fill.name();
    return text;
}

QString colourPaletteName()
{
    return QCoreApplication::translate("InterfaceTexts", "لوحة الألوان");
}
QString backgroundListName()
{
    return QCoreApplication::translate("InterfaceTexts", "الخلفيات");
}

QString popupName()
{
    return QCoreApplication::translate("InterfaceTexts", "تذكير");
}
QString popupHoldName()
{
    return QCoreApplication::translate("InterfaceTexts", "إيقاف الذكر على الشاشة أو استمراره");
}
// The source string is the same as trayCopyPopup's, so a single translation serves both.
QString popupCopyName()
{
    return QCoreApplication::translate("InterfaceTexts", "نسخ الذكر المعروض");
}
QString popupCloseName()
{
    return QCoreApplication::translate("InterfaceTexts", "أغلق النافذة");
}

QString trayPopupMenu()
{
    return QCoreApplication::translate("InterfaceTexts", "الذكر المعروض");
}
QString trayHoldPopup()
{
    return QCoreApplication::translate("InterfaceTexts", "إيقاف الذكر المعروض أو استمراره");
}
QString trayCopyPopup()
{
    return QCoreApplication::translate("InterfaceTexts", "نسخ الذكر المعروض");
}
QString trayClosePopup()
{
    return QCoreApplication::translate("InterfaceTexts", "إغلاق الذكر المعروض");
}

QString notificationTitle()
{
    return QCoreApplication::translate("InterfaceTexts", "ذكر");
}
QString notificationCopy()
{
    return QCoreApplication::translate("InterfaceTexts", "نسخ");
}
QString notificationOption()
{
    return QCoreApplication::translate("InterfaceTexts", "أرسل التذكير إلى إشعارات سطح المكتب");
}

}  // namespace interfacetexts
