#pragma once
// The program's start, run from inside the event loop: the refusal of a second copy, the notice of a data folder
// found elsewhere and the main window's start-up. An end asked for at any moment of it (a termination signal
// while one of its message boxes waits) ends every event loop, the box's with it, and the rest of the start is
// left undone.

#include "core/data_folder.h"
#include "core/extra_settings.h"

#include <QObject>
#include <memory>
#include <optional>

class Form2;
class SingleInstance;
class WindowCatalog;

class ProgramStart : public QObject {
    Q_OBJECT
public:
    // `extras`: extras.txt as the program read it before its first window; the schedule starts from it.
    ProgramStart(const DataFolder& folder, ExtraSettings extras);
    ~ProgramStart() override;

    // The start itself; post it to the event loop before the loop runs.
    void run();
    // Ends the program: as the main window's Exit once that window exists, else at once.
    void end();

private:
    DataFolder folder_;
    std::optional<ExtraSettings> extras_;  // handed on at the main window's start-up
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<WindowCatalog> catalog_;
    std::unique_ptr<Form2> mainWindow_;
    bool ending_ = false;
};
