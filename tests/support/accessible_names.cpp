/*
 * Provides two accessibility checks over one window's widgets. namelessControls lists each
 * interactive control or Shape that has no accessible name, and each Shape that has a name but no
 * description. tabOrderAgainstReading follows the focus chain and lists each step that runs
 * backwards against right-to-left, top-to-bottom reading. Both skip inner parts of another control
 * and report a widget as its class name followed by its object name.
 */
#include "support/accessible_names.h"

#include "controls/command_button.h"
#include "controls/shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

namespace {

bool interactive(const QWidget* w)
{
    // Any widget that takes focus counts, and so do these control types even when their focus
    // policy is NoFocus.
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const Command*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// Parts Qt builds inside a control (a spin box's editor, a scroll area's bars and viewport): the control's
// own name covers them.
bool partOfAnother(const QWidget* w)
{
    // Every ancestor is checked, not only the direct parent, so deeply nested inner parts are
    // skipped too.
    for (const QObject* p = w->parent(); p; p = p->parent()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p))
            return true;
    }
    // Checked only when no listed ancestor is found.
    return w->objectName().startsWith(QLatin1String("qt_"));
}

QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

}  // namespace

QStringList namelessControls(QWidget* window)
{
    QStringList nameless;
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        if (w->isWindow() && w != window)
            continue;  // a window of its own is walked on its own
        // Shapes are checked although they are not interactive, and they need a description as
        // well as a name.
        const bool picture = qobject_cast<Shape*>(w) != nullptr;
        if ((!interactive(w) && !picture) || partOfAnother(w))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface counts as nameless.
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(w);
        else if (picture && face->text(QAccessible::Description).trimmed().isEmpty())
            nameless << describe(w) + QStringLiteral(" (no description)");
    }
    return nameless;
}

QStringList tabOrderAgainstReading(QWidget* window)
{
    QList<QWidget*> chain;
    QWidget* w = window;
    // Starts from the window and stops when the chain comes back to it or 500 widgets have been
    // kept. The contains check keeps a widget that the chain visits twice from being listed twice.
    do {
        w = w->nextInFocusChain();
        // Only widgets of this window that are visible in it, enabled and reachable by Tab are
        // kept.
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !partOfAnother(w) && !chain.contains(w))
            chain << w;
    } while (w != window && chain.size() < 500);
    QStringList wrong;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Both rectangles are mapped into the window's coordinates, so widgets with different
        // parents can be compared.
        const QRect a(chain[i - 1]->mapTo(window, QPoint()), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint()), chain[i]->size());
        // One line when either's middle lies within the other's height.
        const bool sameLine = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                              (a.center().y() >= b.top() && a.center().y() <= b.bottom());
        // Example: a at (100,10 80x20) and b at (200,12 80x20). b's centre y of 22 lies within
        // 10..29, so they share a line, and b's centre x of 240 is right of a's 140, which is
        // backwards for right-to-left reading. On different lines, a step to a higher centre
        // counts as backwards.
        const bool back = sameLine ? b.center().x() > a.center().x() : b.center().y() < a.center().y();
        // A control and a part of it (a tab widget and its tab bar) are one stop to the reader.
        const bool nested = chain[i - 1]->isAncestorOf(chain[i]) || chain[i]->isAncestorOf(chain[i - 1]);
        if (back && !nested) {
            auto at = [](const QRect& r) {
                return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            // Each entry reads as class and name with position and size, an arrow, then the same
            // for the next stop.
            wrong << describe(chain[i - 1]) + at(a) + QStringLiteral(" -> ") + describe(chain[i]) + at(b);
        }
    }
    return wrong;
}

}  // namespace testsupport
