/*
 * Checks platform::preferX11OnWayland against combinations of three environment variables. Each
 * row sets or unsets them, calls the function and compares what QT_QPA_PLATFORM ends up as. init
 * and cleanup save and restore the variables around every row, so the process environment is left
 * as it was found.
 */
#include "platform/window_system.h"
#include "support/test_main.h"

#include <QTest>

namespace {

// The order matters: init fills saved_ in this order, and cleanup restores saved_[i] into
// kVariables[i].
const char* const kVariables[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"};

// A null value unsets the variable, while an empty but non-null one sets it to an empty string;
// the "an empty platform counts as none" row depends on that difference.
void setOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace

class WindowSystemTest : public QObject {
    Q_OBJECT
    QList<QByteArray> saved_;

private slots:
    void init()
    {
        // Cleared first because init runs before every row and cleanup pairs saved_ with
        // kVariables by index.
        saved_.clear();
        for (const char* name : kVariables)
            saved_ << (qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    void cleanup()
    {
        for (int i = 0; i < saved_.size(); ++i)
            setOrUnset(kVariables[i], saved_[i]);
    }

    // A null QByteArray stands for a variable that isn't set.
    void qtPlatformChoice_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("chosen");
        const QByteArray unset;
        QTest::newRow("Wayland session") << unset << QByteArray("wayland") << QByteArray("wayland-0")
                                         << QByteArray("xcb");
        QTest::newRow("only the session type says Wayland")
            << unset << QByteArray("wayland") << unset << QByteArray("xcb");
        QTest::newRow("only a Wayland display") << unset << unset << QByteArray("wayland-1") << QByteArray("xcb");
        QTest::newRow("the user's platform wins")
            << QByteArray("wayland") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland");
        QTest::newRow("X11 session left alone") << unset << QByteArray("x11") << unset << unset;
        QTest::newRow("no desktop at all") << unset << unset << unset << unset;
        QTest::newRow("an empty platform counts as none")
            << QByteArray("") << QByteArray("wayland") << unset << QByteArray("xcb");
    }
    void qtPlatformChoice()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, chosen);
        setOrUnset("QT_QPA_PLATFORM", platform);
        setOrUnset("XDG_SESSION_TYPE", sessionType);
        setOrUnset("WAYLAND_DISPLAY", waylandDisplay);

        platform::preferX11OnWayland();

        // Whether the variable is set is checked on its own because qgetenv returns an empty array
        // for an unset variable, so comparing values alone could not tell an unset variable from
        // an empty one.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !chosen.isNull());
        if (!chosen.isNull())
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
    }
};

QORVEL_TEST(WindowSystemTest)
#include "window_system_test.moc"
