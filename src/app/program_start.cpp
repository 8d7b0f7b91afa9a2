/*
 * Runs the start in steps and checks ending_ after each step that can wait on the user (a message
 * box, the main window's start-up), so an end() asked for meanwhile leaves the rest undone. end()
 * goes through the main window's Exit once that window exists, and otherwise quits the event loop
 * directly.
 */
#include "program_start.h"

#include "controls/message_box.h"
#include "core/single_instance.h"
#include "main_window/main_window.h"
#include "platform/memory_pages.h"
#include "window_catalog.h"

#include <QCoreApplication>
#include <utility>

ProgramStart::ProgramStart(const DataFolder& folder, ExtraSettings extras) : folder_(folder), extras_(std::move(extras))
{
}

// The main window goes first, the lock of the single copy last.
ProgramStart::~ProgramStart()
{
    mainWindow_.reset();
    catalog_.reset();
    instance_.reset();
}

void ProgramStart::run()
{
    if (ending_)
        return;
    // The single-copy lock is tied to the data folder; a second copy is told and leaves the loop
    // with exit code 0.
    instance_ = std::make_unique<SingleInstance>(folder_.dataFolder());
    if (!instance_->isFirst()) {
        MessageBoxes::show(
            nullptr, QMessageBox::Warning, QCoreApplication::translate("ProgramStart", "خطأ"),
            QCoreApplication::translate("ProgramStart", "عذراً ... لا يمكنك تشغيل أكثر من نسخة من البرنامج"));
        QCoreApplication::exit(0);
        return;
    }
    folder_.removeStaleTemporaries();

    if (const QString notice = folder_.fallbackNotice(); !notice.isEmpty()) {
        MessageBoxes::show(nullptr, QMessageBox::Information,
                           QCoreApplication::translate("ProgramStart", "مجلد الإعدادات"), notice);
        if (ending_)
            return;
    }

    catalog_ = std::make_unique<WindowCatalog>(folder_);
    mainWindow_ = std::make_unique<Form2>(folder_, catalog_->popupFactory());
    catalog_->attach(mainWindow_.get());
    // The settings are handed over once; extras_ is left empty after this call.
    mainWindow_->startUp(std::exchange(extras_, std::nullopt));
    if (ending_)
        return;
    // After the schedule has filled its defaults (a second after start-up) and the first events are handled.
    platform::releaseStartUpMemory(std::chrono::seconds(2));
}

void ProgramStart::end()
{
    ending_ = true;
    if (mainWindow_)
        mainWindow_->Exit();
    else
        QCoreApplication::exit(0);
}
