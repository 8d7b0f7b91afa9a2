/*
 * Implements the base that the online windows share. The constructor frames the dialog with a
 * client area of the design height less the frame. Heights convert between pixels and twips with
 * the frame added back. The status row is hidden whenever it falls below the current height.
 * Centring happens only on the first showing, and every close that goes through done() first calls
 * the subclass's abandonTransfer.
 */
#include "online/online_window.h"

#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"

OnlineWindow::OnlineWindow(const DataFolder& folder, const OnlineAddresses& addresses, const Frame& frame,
                           QWidget* parent)
    : QDialog(parent), folder_(folder), addresses_(addresses), width_(frame.width), frame_(frame.frame)
{
    setObjectName(QLatin1String(frame.objectName));
    // The client height is designHeight less frame. For SendFrd that is 2295 less 345, giving 1950
    // twips.
    build::toolWindow(this, frame.title, {frame.width, frame.designHeight - frame.frame});
    if (!frame.toolWindow) {
        // A dialog of its own in the taskbar, still without minimise or maximise boxes.
        setWindowFlag(Qt::Tool, false);
        setWindowFlag(Qt::Dialog, true);
    }
}

int OnlineWindow::windowHeightTwips() const
{
    // The frame is added back, so this speaks in the same terms that setWindowHeightTwips takes.
    return twips::fromPixels(height()) + frame_;
}

void OnlineWindow::setWindowHeightTwips(int height)
{
    // Only the height changes; the width stays as the Frame gave it. The status row is checked
    // again because it may now fit, or no longer fit.
    setFixedSize(twips::size(width_, height - frame_));
    showStatusRowInView();
}

void OnlineWindow::setStatusRow(const QList<QWidget*>& row)
{
    statusRow_.clear();
    // QPointer turns a deleted widget into null, which showStatusRowInView skips.
    for (QWidget* w : row)
        statusRow_.append(w);
    showStatusRowInView();
}

void OnlineWindow::showStatusRowInView()
{
    for (QWidget* w : statusRow_) {
        if (w)
            w->setVisible(w->y() < height());
    }
}

void OnlineWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        // The flag makes a later re-showing keep the window where it is.
        centred_ = true;
        placement::centreOnScreen(this);
    }
}

void OnlineWindow::connectionMessageAndClose()
{
    MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ ..."),
                       tr("يبدو أنك غير متصل بالانترنت ...\r\n"
                          "يجب عليك الاتصال بالانترنت لنتمكن من ضمك إلى القائمة البريدية\r\n"
                          "اتصل بالانترنت وعاود المحاولة واذا لم تفلح ... تواصل مع موقع البرنامج"));
    done(QDialog::Rejected);
}

void OnlineWindow::done(int result)
{
    // The transfer is stopped before the dialog closes. reject() ends here too, through
    // QDialog::done.
    abandonTransfer();
    QDialog::done(result);
}
