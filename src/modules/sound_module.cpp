// The sound module: plays the alert sound through Qt Multimedia, loaded at the first chime.

#include "popup/chime_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

// A chime that loads its sound file at the first play and keeps the effect for later plays. Each
// play's outcome goes to its report callback, either at once or, while the file is still decoding,
// later from onStatusChanged.
class SoundEffectChime : public Chime {
public:
    explicit SoundEffectChime(const QString& path) : path_(path) {}

    void play(std::function<void(Outcome)> report) override
    {
        if (!effect_) {
            // With no audio output nothing is built, so effect_ stays empty and the next play
            // checks the devices again.
            if (QMediaDevices::defaultAudioOutput().isNull()) {
                report(Outcome::NoOutput);
                return;
            }
            effect_ = std::make_unique<QSoundEffect>();
            // Connected before setSource, so no status change caused by the load can come before
            // the handler is in place.
            QObject::connect(effect_.get(), &QSoundEffect::statusChanged, [this] { onStatusChanged(); });
            effect_->setSource(QUrl::fromLocalFile(path_));  // decoded in the background
        }
        switch (effect_->status()) {
            case QSoundEffect::Ready:
                effect_->play();
                report(Outcome::Playing);
                break;
            case QSoundEffect::Error:
                report(Outcome::Undecodable);
                break;
            case QSoundEffect::Null:
            case QSoundEffect::Loading:
                // Only the latest report waits: a second play while loading replaces the first
                // one's callback.
                pending_ = std::move(report);
                break;
        }
    }

private:
    void onStatusChanged()
    {
        if (!pending_)
            return;
        // Taken out before it runs, so a report that calls play() again finds an empty slot to
        // fill.
        auto report = std::move(pending_);
        // A moved-from std::function is valid but unspecified; clearing it makes the !pending_
        // test hold.
        pending_ = nullptr;
        if (effect_->status() == QSoundEffect::Ready) {
            effect_->play();
            report(Outcome::Playing);
        } else if (effect_->status() == QSoundEffect::Error) {
            report(Outcome::Undecodable);
        } else {
            pending_ = std::move(report);  // still loading
        }
    }

    QString path_;
    std::unique_ptr<QSoundEffect> effect_;
    std::function<void(Outcome)> pending_;  // a play asked for while the file is still being decoded
};

}  // namespace

class SoundModule : public QObject, public ChimeModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QorvelChimeModule_iid)
    Q_INTERFACES(ChimeModule)
public:
    // Each call makes a separate chime; nothing is shared between chimes, and no file is touched
    // until the first play.
    std::unique_ptr<Chime> createChime(const QString& path) override
    {
        return std::make_unique<SoundEffectChime>(path);
    }
};

#include "sound_module.moc"
