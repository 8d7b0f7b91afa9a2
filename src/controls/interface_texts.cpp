#include "controls/interface_texts.h"

namespace interfacetexts {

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
