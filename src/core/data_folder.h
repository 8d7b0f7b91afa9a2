#pragma once
// Where the program keeps its files: the application folder and the data folder "qorvel" within it.
// Portable when a writable "qorvel" lies beside the executable (the build tree runs this way); otherwise a
// per-user folder seeded on first start from the installed copy.

#include <QString>

class DataFolder {
public:
    DataFolder() = default;
    DataFolder(const QString& appFolder, const QString& dataFolder, const QString& alertSound);

    // A portable layout rooted at `appFolder`: data in appFolder/qorvel, the sound at appFolder/newalert.wav.
    static DataFolder portable(const QString& appFolder);
    // Decides for the executable in `exeFolder`, seeding the per-user folder when needed.
    static DataFolder locate(const QString& exeFolder);
    // The same with the per-user folder given, and the folder an earlier release used, whose content is
    // moved (or copied) to the per-user folder once, when that one doesn't exist yet.
    static DataFolder locate(const QString& exeFolder, const QString& perUserFolder, const QString& earlierFolder);

    // The folder locate() would use, when it exists already: the "qorvel" beside the program, else the per-user
    // folder; empty when neither does. Creates, moves and writes nothing (the command line reads through it).
    static QString existingDataFolder(const QString& exeFolder);
    static QString existingDataFolder(const QString& exeFolder, const QString& perUserFolder);

    // The per-user data folder: "Qorvel/qorvel" in the user's data location (~/.local/share on Linux).
    static QString perUserFolder();
    // Where earlier releases kept it: the application's own data location (organisation and application
    // name both "Qorvel"), then "qorvel".
    static QString earlierPerUserFolder();

    // The folder that holds the program file, without a trailing separator.
    QString appFolder() const { return appFolder_; }
    // The data folder, without a trailing separator.
    QString dataFolder() const { return dataFolder_; }
    // A file inside the data folder, e.g. file("option.txt") or file("bakg/1.jpg").
    QString file(const QString& relative) const;
    // The alert sound of a reminder.
    QString alertSound() const { return alertSound_; }

    // When a "qorvel" folder lies beside the program but can't be written, the Arabic notice that says which
    // folder keeps the settings instead; otherwise empty.
    QString fallbackNotice() const;

    // Removes what an atomic write killed half-way left beside a data file ("sc.txt.Ab12Cd"). Only while no
    // other copy of the program runs: a running one may be writing.
    void removeStaleTemporaries() const;

private:
    QString appFolder_;
    QString dataFolder_;
    QString alertSound_;
    QString unwritablePortableFolder_;
};

// The data folder's file names, in one place.
namespace datafiles {
inline constexpr char kOption[] = "option.txt";
inline constexpr char kBackground[] = "background.txt";
inline constexpr char kPopup[] = "sc.txt";
inline constexpr char kGroup1[] = "all10.txt";
inline constexpr char kGroup2[] = "mor10.txt";
inline constexpr char kGroup3[] = "aft10.txt";
inline constexpr char kGroup4[] = "Quran10.txt";
// The list file of group 1 to 4; nullptr for any other number.
constexpr const char* groupFile(int group)
{
    constexpr const char* files[] = {kGroup1, kGroup2, kGroup3, kGroup4};
    return group >= 1 && group <= 4 ? files[group - 1] : nullptr;
}
inline constexpr char kBackgroundList[] = "bakgr.txt";
inline constexpr char kBackgroundFolder[] = "bakg";
inline constexpr char kPictureCounter[] = "bakg/num.txt";
inline constexpr char kFirstPicture[] = "1.jpg";
inline constexpr char kMailForm[] = "mailform.txt";
inline constexpr char kExtras[] = "extras.txt";
inline constexpr char kOccasions[] = "occasions.txt";
inline constexpr char kVersionWorkFile[] = "text8.txt";
inline constexpr char kOldVersionWorkFile[] = "wjk/text8.txt";
inline constexpr char kAlertSound[] = "newalert.wav";
}  // namespace datafiles
