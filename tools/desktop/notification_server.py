#!/usr/bin/env python3
"""A small stand-in for the desktop's notification service (org.freedesktop.Notifications) on the session bus, for
the end-to-end tests. It keeps what it was sent, exposes do-not-disturb as the "Inhibited" property (with
PropertiesChanged when it changes), and answers the test on org.qorvel.TestNotifications:
  Received() -> the (summary, body, actions, expire_timeout) of every notice, in order
  SetInhibited(b), SetRefusing(b) (Notify answers with an error), Invoke(u id, s action) -> ActionInvoked as a desktop sends it when the user picks an action.
Usage: notification_server.py (runs until killed; prints "ready" once the name is owned)."""
import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
PROPS = "org.freedesktop.DBus.Properties"
TEST = "org.qorvel.TestNotifications"


class Server(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.received = []
        self.inhibited = False
        self.refusing = False
        self.next_id = 1

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body", "actions"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("stand-in", "qorvel-tests", "1", "1.2")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        if self.refusing:
            raise dbus.exceptions.DBusException("refused", name="org.freedesktop.DBus.Error.Failed")
        nid = int(replaces) or self.next_id
        self.next_id = max(self.next_id, nid) + 1
        self.received.append((str(summary), str(body), [str(a) for a in actions], int(timeout)))
        return dbus.UInt32(nid)

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.NotificationClosed(nid, dbus.UInt32(3))

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, action):
        pass

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        if interface == NAME and prop == "Inhibited":
            return dbus.Boolean(self.inhibited)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"Inhibited": dbus.Boolean(self.inhibited)} if interface == NAME else {}

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    @dbus.service.method(TEST, in_signature="", out_signature="a(ssasi)")
    def Received(self):
        return self.received

    @dbus.service.method(TEST, in_signature="b", out_signature="")
    def SetInhibited(self, on):
        self.inhibited = bool(on)
        self.PropertiesChanged(NAME, {"Inhibited": dbus.Boolean(self.inhibited)}, [])

    @dbus.service.method(TEST, in_signature="b", out_signature="")
    def SetRefusing(self, on):
        self.refusing = bool(on)

    @dbus.service.method(TEST, in_signature="us", out_signature="")
    def Invoke(self, nid, action):
        self.ActionInvoked(nid, action)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    server = Server(bus)
    name = dbus.service.BusName(NAME, bus)  # noqa: F841 (kept while the loop runs)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del server


if __name__ == "__main__":
    main()
