/*
 * Maps transfer state numbers to the status texts of an online window's status line. An empty
 * result means the line keeps its current text.
 */
#include "online/transfer_status.h"
#include <QCoreApplication>

std::optional<QString> transferStatusText(PostWindow window, int state)
{
    switch (state) {
        case 1:
            return QCoreApplication::translate("TransferStatus", "البحث عن المستضيف");
        case 2:
            return QCoreApplication::translate("TransferStatus", "تم تحديد المستضيف");
        case 3:
            return QCoreApplication::translate("TransferStatus", "يتم الإتصال");
        case 4:
            return QCoreApplication::translate("TransferStatus", "تم الإتصال");
        case 5:
            return QCoreApplication::translate("TransferStatus", "يتم الطلب");
        case 6:
            return QCoreApplication::translate("TransferStatus", "تم ارسال الطلب");
        case 7:
        // States 7 and 8 share one text.
        case 8:
            return QCoreApplication::translate("TransferStatus", "جاري الارسال");
        case 9:
            return QCoreApplication::translate("TransferStatus", "يتم قطع الإتصال");
        case 10:
            return QCoreApplication::translate("TransferStatus", "تم قطع الإتصال");
        case 11:
            // State 11 has a text only for SendFrd; for any other window the status line is left
            // as it was.
            if (window == PostWindow::SendFrd)
                return QCoreApplication::translate("TransferStatus", "حدث خطأ ... تأكد من اتصالك بالانترنت");
            return std::nullopt;
        case 12:
            return QCoreApplication::translate("TransferStatus", "تم الإرسال");
        // Any number outside 1 to 12, zero and negatives included, gives no text.
        default:
            return std::nullopt;
    }
}
