/*
 * Plays the reminder's chime through a player from the sound module, loaded at the first play, and
 * falls back to the system beep when the file is missing, can't be decoded or the module fails to
 * load. Each path records in outcome_ what became of the last play, which lastOutcome() reports.
 */
#include "popup/alert_sound.h"

#include "controls/message_box.h"
#include "core/runtime_module.h"
#include "popup/chime_module.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace {
constexpr char kSoundModule[] = "qorvel_sound";
}

AlertSound::AlertSound(const QString& path, QObject* parent) : QObject(parent), path_(path) {}

AlertSound::~AlertSound() = default;

void AlertSound::play()
{
    if (!QFileInfo(path_).isFile()) {
        beep();
        return;
    }
    // A failed load has already beeped and set ModuleMissing; with chime_ still empty, the module
    // is tried again at the next play.
    if (!chime_ && !loadPlayer())
        return;
    // Set before the call, since the report may come at once or later, after a decode in the
    // background.
    outcome_ = Outcome::Playing;
    chime_->play([this](Chime::Outcome outcome) {
        switch (outcome) {
            case Chime::Outcome::Playing:
                outcome_ = Outcome::Playing;
                break;
            // An undecodable file beeps and records Beeped, as a missing one does.
            case Chime::Outcome::Undecodable:
                beep();
                break;
            case Chime::Outcome::NoOutput:
                outcome_ = Outcome::NoOutput;
                break;
        }
    });
}

bool AlertSound::loadPlayer()
{
    QString error;
    auto* module = runtimemodule::load<ChimeModule>(QString::fromLatin1(kSoundModule), &error);
    if (!module) {
        beep(Outcome::ModuleMissing);
        static bool told = false;  // once a run: the beep stands in at every later reminder
        if (!told) {
            told = true;
            qWarning("alert sound: %s", qPrintable(error));
            // After the reminder has shown, so the message never holds the popup back.
            QTimer::singleShot(0, [] {
                MessageBoxes::show(
                    nullptr, QMessageBox::Warning, QCoreApplication::translate("AlertSound", "خطأ"),
                    runtimemodule::missingMessage(QCoreApplication::translate("AlertSound", "صوت التنبيه")));
            });
        }
        return false;
    }
    chime_ = module->createChime(path_);
    return true;
}

void AlertSound::beep(Outcome outcome)
{
    QApplication::beep();
    outcome_ = outcome;
}
