#pragma once
// What the sound module (loaded at the first chime) offers the popup: a player for the alert sound.
// Header only: the program and the module both see it, and neither links the other.

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class Chime {
public:
    enum class Outcome {
        Playing,      // the sound is playing, or starts as soon as it is decoded
        Undecodable,  // the file turned out not to be a sound the player can decode
        NoOutput,     // the machine has no audio output
    };

    virtual ~Chime() = default;
    // Plays the sound once; `report` hears what became of it, now or when the file has been decoded in the
    // background.
    virtual void play(std::function<void(Outcome)> report) = 0;
};

class ChimeModule {
public:
    virtual ~ChimeModule() = default;
    virtual std::unique_ptr<Chime> createChime(const QString& path) = 0;
};

#define QorvelChimeModule_iid "org.qorvel.ChimeModule/1"
Q_DECLARE_INTERFACE(ChimeModule, QorvelChimeModule_iid)
