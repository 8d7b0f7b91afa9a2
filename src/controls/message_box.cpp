#include "controls/message_box.h"

#include "controls/window_builder.h"
#include "controls/window_placement.h"

#include <QLabel>
#include <QPointer>
#include <QShowEvent>

namespace {
MessageBoxes::Hook& hook()
{
    static MessageBoxes::Hook h;
    return h;
}

// Qt centres a box over its parent, even over one that was never shown (it then sits near the screen's
// corner). This box picks its own place once its size is known, before it appears.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons, QWidget* parent, QWidget* keepInView)
        : QMessageBox(icon, title, text, buttons, parent), keepInView_(keepInView)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const bool ownerShown = owner && owner->isVisible() && !owner->isMinimized();
        const QRect area = placement::screenArea(ownerShown ? owner : nullptr);
        // The box's own frame is not known before it appears; the owner's, drawn by the same window
        // manager, stands in for it, so that the title bar too stays clear of what must be read.
        QMargins frame;
        if (ownerShown) {
            const QRect outer = owner->frameGeometry();
            const QRect inner = owner->geometry();
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        }
        const QSize outerSize = size().grownBy(frame);
        const QPoint clientOffset(frame.left(), frame.top());
        if (keepInView_ && keepInView_->isVisible()) {
            const QRect uncovered(keepInView_->mapToGlobal(QPoint(0, 0)), keepInView_->size());
            move(placement::clearOf(outerSize, uncovered, area) + clientOffset);
        } else if (!ownerShown) {
            move(placement::centred(outerSize, area) + clientOffset);
        }
    }

private:
    QPointer<QWidget> keepInView_;
};

QMessageBox::StandardButton showBox(QWidget* parent, QWidget* keepInView, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    if (hook())
        return hook()(ShownMessage{icon, title, text, buttons});

    PlacedMessageBox box(icon, title, text, buttons, parent, keepInView);
    box.setLayoutDirection(build::direction());
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);  // not mirrored
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace

namespace MessageBoxes {

void setHook(Hook h)
{
    hook() = std::move(h);
}

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return showBox(parent, nullptr, icon, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton showClearOf(QWidget* keepInView, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return showBox(keepInView ? keepInView->window() : nullptr, keepInView, icon, title, text, buttons, defaultButton);
}

}  // namespace MessageBoxes
