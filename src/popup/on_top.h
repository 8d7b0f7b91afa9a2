#pragma once
// Keeps a window above all ordinary windows without taking the keyboard focus from the user's window.

class QWidget;

// Puts `window` on top of the ordinary windows (on = true) or back among them; returns false when there
// is no window. The window is raised but never activated.
bool SetOnTop(QWidget* window, bool on);
