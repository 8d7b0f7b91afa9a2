#include "online/transfer_status.h"

std::optional<QString> transferStatusText(PostWindow window, int state)
{
    switch (state) {
        case 1:
            return QStringLiteral("البحث عن المستضيف");
        case 2:
            return QStringLiteral("تم تحديد المستضيف");
        case 3:
            return QStringLiteral("يتم الإتصال");
        case 4:
            return QStringLiteral("تم الإتصال");
        case 5:
            return QStringLiteral("يتم الطلب");
        case 6:
            return QStringLiteral("تم ارسال الطلب");
        case 7:
        case 8:
            return QStringLiteral("جاري الارسال");
        case 9:
            return QStringLiteral("يتم قطع الإتصال");
        case 10:
            return QStringLiteral("تم قطع الإتصال");
        case 11:
            if (window == PostWindow::SendFrd)
                return QStringLiteral("حدث خطأ ... تأكد من اتصالك بالانترنت");
            return std::nullopt;
        case 12:
            return QStringLiteral("تم الإرسال");
        default:
            return std::nullopt;
    }
}
