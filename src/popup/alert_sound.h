#pragma once
// The chime that comes with each reminder: played without blocking. The player and the audio stack behind it
// come from the sound module, loaded at the first chime.

#include <QObject>
#include <QString>
#include <memory>

class Chime;

class AlertSound : public QObject {
    Q_OBJECT
public:
    // What the last play() did.
    enum class Outcome {
        None,           // never asked to play
        Playing,        // the chime is playing, or starts as soon as it is loaded
        Beeped,         // the file is missing or could not be decoded: the system's beep instead
        NoOutput,       // the machine has no audio output: nothing is played, nothing is said
        ModuleMissing,  // the sound module could not be loaded: the beep instead, and the user is told once
    };

    explicit AlertSound(const QString& path, QObject* parent = nullptr);
    ~AlertSound() override;

    void play();
    Outcome lastOutcome() const { return outcome_; }

private:
    bool loadPlayer();
    void beep(Outcome outcome = Outcome::Beeped);

    QString path_;
    std::unique_ptr<Chime> chime_;
    Outcome outcome_ = Outcome::None;
};
