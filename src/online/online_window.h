#pragma once
// What the four online windows share: the frame (fixed, right to left, its height in twips counted with the
// frame the sizes were designed with), the data they work with, centring at the first showing, abandoning the
// transfer under way when the window closes, and the message when the connection can't even start.

#include "core/data_folder.h"
#include "online/online_addresses.h"

#include <QDialog>
#include <QPointer>

class OnlineWindow : public QDialog {
    Q_OBJECT
public:
    // How a window is framed: a tool window stays out of the taskbar. Sizes are in twips; the client area is
    // `width` by `designHeight` less `frame`.
    struct Frame {
        const char* objectName;
        QString title;
        bool toolWindow;
        int width;
        int designHeight;
        int frame;
    };

    OnlineWindow(const DataFolder& folder, const OnlineAddresses& addresses, const Frame& frame, QWidget* parent);

    // The window's height in twips, frame included.
    int windowHeightTwips() const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    // Stops the transfer under way, if any: nothing of it may reach a closed window.
    virtual void abandonTransfer() = 0;

    // Sets the window's height, frame included, as designed in twips.
    void setWindowHeightTwips(int height);
    // The status line below the window's design height: shown only while the window is tall enough to hold it.
    void setStatusRow(const QList<QWidget*>& row);
    // Tells that no connection could be made and closes the window.
    void connectionMessageAndClose();

    const DataFolder& folder() const { return folder_; }
    const OnlineAddresses& addresses() const { return addresses_; }

private:
    DataFolder folder_;
    OnlineAddresses addresses_;
    void showStatusRowInView();

    QList<QPointer<QWidget>> statusRow_;
    int width_;
    int frame_;
    bool centred_ = false;
};
