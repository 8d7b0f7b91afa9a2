#include "controls/interface_texts.h"

namespace interfacetexts {

QString shapeName(Shape::Kind kind)
{
    switch (kind) {
        case Shape::Kind::Ellipse:
            return QStringLiteral("شكل بيضوي");
        case Shape::Kind::HorizontalLine:
            return QStringLiteral("خط فاصل");
        case Shape::Kind::Rectangle:
        case Shape::Kind::RoundedRectangle:
            break;
    }
    return QStringLiteral("إطار");
}

QString shapeColours(const QColor& outline, const QColor& fill)
{
    QString text = QStringLiteral("لون الإطار ") + outline.name();
    if (fill.isValid())
        text += QStringLiteral("، لون التعبئة ") + fill.name();
    return text;
}

QString colourPaletteName()
{
    return QStringLiteral("لوحة الألوان");
}
QString backgroundListName()
{
    return QStringLiteral("الخلفيات");
}

QString popupName()
{
    return QStringLiteral("تذكير");
}
QString popupHoldName()
{
    return QStringLiteral("إيقاف الذكر على الشاشة أو استمراره");
}
QString popupCopyName()
{
    return QStringLiteral("نسخ الذكر المعروض");
}
QString popupCloseName()
{
    return QStringLiteral("أغلق النافذة");
}

QString trayPopupMenu()
{
    return QStringLiteral("الذكر المعروض");
}
QString trayHoldPopup()
{
    return QStringLiteral("إيقاف الذكر المعروض أو استمراره");
}
QString trayCopyPopup()
{
    return QStringLiteral("نسخ الذكر المعروض");
}
QString trayClosePopup()
{
    return QStringLiteral("إغلاق الذكر المعروض");
}

QString notificationTitle()
{
    return QStringLiteral("ذكر");
}
QString notificationCopy()
{
    return QStringLiteral("نسخ");
}
QString notificationOption()
{
    return QStringLiteral("أرسل التذكير إلى إشعارات سطح المكتب");
}

}  // namespace interfacetexts
