/*
 * Drives the file transaction behind Apply through every step that can fail. Each run seeds three
 * old files and builds the transaction from a fixed set of changed settings. It commits with a
 * hook that sees each step in order and can fail one chosen step and any chosen restores. The
 * result's outcome, failing file and unrestored list are checked against the data row. Each file
 * is compared byte for byte with its old content or with what a clean commit writes in a second
 * folder, and the folder is searched for leftover temporaries. A second test puts a folder where
 * one file should be.
 */
#include "core/applied_settings.h"
#include "core/data_folder.h"
#include "core/file_io.h"
#include "support/data_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QTest>

using Action = FileTransaction::Action;
using Outcome = FileTransaction::Result::Outcome;
// Registering the enums lets them be data-row columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Apply's four files in their order; background.txt is missing before, so undoing it means removing it.
const QStringList kFiles = {QStringLiteral("sc.txt"), QStringLiteral("extras.txt"), QStringLiteral("bakgr.txt"),
                            QStringLiteral("background.txt")};
// These old contents are written before each commit; each must differ from what Apply writes, so
// old and new can be told apart.
const QByteArray kOldPopup = "1,100,100,\"14\",\"1\",#FALSE#,\"1.jpg\",0,0,#TRUE#,#TRUE#,1,0,12648447\r\n";
const QByteArray kOldExtras = "quiet_after_prayer=0\r\nsome_other_key=kept\r\n";
const QByteArray kOldList = "\xC7\xE1\xCE\xE1\xDD\xED\xC9 1:1.jpg\r\nsecond:2.jpg\r\n";

// Built from the old popup record with two fields changed, one extras flag inverted, and a fresh
// picture list and background. Each call yields the same settings, so a second transaction can
// write the expected new bytes.
AppliedSettings changedSettings()
{
    AppliedSettings s;
    s.popup = parsePopupSettings(kOldPopup);
    s.popup.frame = 1;  // the frame ticked
    s.popup.right = false;
    s.extras.holdWhileFullScreen = !s.extras.holdWhileFullScreen;
    s.pictureNames = {QStringLiteral("الخلفية 1"), QStringLiteral("renamed")};
    s.pictureFiles = {QStringLiteral("1.jpg"), QStringLiteral("2.jpg")};
    s.background = {QStringLiteral("1"),
                    QStringLiteral("Tahoma"),
                    QStringLiteral("1"),
                    QStringLiteral("10"),
                    QStringLiteral("15"),
                    false,
                    true};
    return s;
}

}  // namespace

// Apply's transaction made to fail at each of its steps: every file ends wholly old or wholly new, never half
// written, no temporary stays behind, and the result says which.
class AppliedSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void eachStepThatFailsLeavesEveryFileOldOrNew_data()
    {
        QTest::addColumn<Action>("failing");
        QTest::addColumn<int>("file");
        QTest::addColumn<QList<int>>("undoFails");  // files whose undo fails as well
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QList<int>>("leftNew");

        const QList<int> none;
        // File −1 matches no step, so every step succeeds and all four files end new.
        QTest::newRow("nothing fails") << Action::WriteNew << -1 << none << Outcome::AllSaved << QList<int>{0, 1, 2, 3};
        for (int file = 0; file < 4; ++file) {
            const QByteArray name = kFiles.at(file).toLatin1();
            // Failing to write any new file leaves every file old.
            QTest::newRow("writing the new " + name) << Action::WriteNew << file << none << Outcome::NoneSaved << none;
            if (file < 3)  // background.txt is new: nothing old to keep
                QTest::newRow("keeping the old " + name)
                    << Action::KeepOld << file << none << Outcome::NoneSaved << none;
            // A failed replace is undone by restores that all succeed here, so again no file is
            // saved.
            QTest::newRow("replacing " + name) << Action::Replace << file << none << Outcome::NoneSaved << none;
        }
        // The bakgr.txt replace fails and so does the restore of sc.txt, so sc.txt stays new and
        // the outcome is SomeSaved with notRestored {0}.
        QTest::newRow("replacing bakgr.txt, sc.txt not restored")
            << Action::Replace << 2 << QList<int>{0} << Outcome::SomeSaved << QList<int>{0};
        QTest::newRow("replacing bakgr.txt, extras.txt not restored")
            << Action::Replace << 2 << QList<int>{1} << Outcome::SomeSaved << QList<int>{1};
        // Every restore of the three earlier files fails, so all three stay new, and
        // background.txt stays absent because its replace failed.
        QTest::newRow("replacing background.txt, nothing restored")
            << Action::Replace << 3 << QList<int>{0, 1, 2} << Outcome::SomeSaved << QList<int>{0, 1, 2};
        // Files 2 and 3 come after extras.txt in the order and are never replaced before it fails,
        // so their restores never run and failing them changes nothing.
        QTest::newRow("replacing extras.txt, undo of the others can't fail")
            << Action::Replace << 1 << QList<int>{2, 3} << Outcome::NoneSaved << none;
    }
    void eachStepThatFailsLeavesEveryFileOldOrNew()
    {
        QFETCH(Action, failing);
        QFETCH(int, file);
        QFETCH(QList<int>, undoFails);
        QFETCH(Outcome, outcome);
        QFETCH(QList<int>, leftNew);

        testsupport::DataFixture data(false);
        const QList<QByteArray> old = {kOldPopup, kOldExtras, kOldList, QByteArray()};
        for (int i = 0; i < 3; ++i)
            data.write(kFiles.at(i), old.at(i));

        const FileTransaction transaction = appliedSettingsTransaction(data.folder(), changedSettings());
        // The transaction holds exactly the four files, in kFiles order.
        QCOMPARE(transaction.count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QFileInfo(transaction.path(i)).fileName(), kFiles.at(i));

        QList<FileTransaction::Step> steps;
        // The hook records each step and fails only the chosen step, plus any Restore step for a
        // file in undoFails; every other step succeeds.
        const FileTransaction::Result result = transaction.commit([&](const FileTransaction::Step& step) {
            steps << step;
            if (step == FileTransaction::Step{failing, file})
                return false;
            return !(step.action == Action::Restore && undoFails.contains(step.file));
        });
        // With file −1 the check is skipped, since no step matches it.
        if (file >= 0)
            QVERIFY2(steps.contains(FileTransaction::Step{failing, file}), "the failing step was never reached");

        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.failedFile, file);
        // notRestored is filled in only on SomeSaved, where it must equal the files left new.
        QCOMPARE(result.notRestored, outcome == Outcome::SomeSaved ? leftNew : QList<int>());
        QCOMPARE(result.ok(), outcome == Outcome::AllSaved);
        if (!result.ok())
            QVERIFY(!result.error.isEmpty());

        // What a successful Apply writes, file by file.
        testsupport::DataFixture expected(false);
        // A clean commit in a separate folder gives the new bytes to compare with.
        QVERIFY(appliedSettingsTransaction(expected.folder(), changedSettings()).commit().ok());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(expected.read(kFiles.at(i)) != old.at(i));  // else old and new could not be told apart
            const QByteArray wanted = leftNew.contains(i) ? expected.read(kFiles.at(i)) : old.at(i);
            QCOMPARE(data.read(kFiles.at(i)), wanted);
            // background.txt had no old file, and its old content is empty, so the content check
            // can't tell absent from empty; its existence is checked as well.
            if (i == 3)
                QCOMPARE(data.exists(kFiles.at(i)), leftNew.contains(i));
        }
        // A file in the data folder that isTemporaryOf ties to a target would be a write left
        // unfinished.
        const QStringList left = QDir(data.folder().dataFolder()).entryList(QDir::Files);
        for (const QString& name : left) {
            for (const QString& target : kFiles)
                QVERIFY2(!fileio::isTemporaryOf(name, target), qPrintable(name));
        }
    }

    // A file that can't be written at all fails the transaction before any other file changes, whatever its place.
    void aFolderInAFilesPlaceChangesNothing_data()
    {
        QTest::addColumn<int>("blocked");
        for (int file = 0; file < 4; ++file)
            QTest::newRow(kFiles.at(file).toLatin1()) << file;
    }
    void aFolderInAFilesPlaceChangesNothing()
    {
        QFETCH(int, blocked);
        testsupport::DataFixture data(false);
        data.write(kFiles.at(0), kOldPopup);
        data.write(kFiles.at(1), kOldExtras);
        data.write(kFiles.at(2), kOldList);
        // The blocked file is removed and a folder is made at its path, so it can't be written at
        // all.
        data.remove(kFiles.at(blocked));
        QVERIFY(QDir().mkpath(data.path(kFiles.at(blocked))));

        const FileTransaction::Result result = appliedSettingsTransaction(data.folder(), changedSettings()).commit();
        QCOMPARE(result.outcome, Outcome::NoneSaved);
        QCOMPARE(result.failedFile, blocked);
        const QList<QByteArray> old = {kOldPopup, kOldExtras, kOldList, QByteArray()};
        for (int i = 0; i < 4; ++i) {
            if (i != blocked)
                QCOMPARE(data.read(kFiles.at(i)), old.at(i));
        }
        // background.txt had no old file, so it must still be missing unless it is the blocked
        // one, which is now a folder.
        QVERIFY(!data.exists(kFiles.at(3)) || blocked == 3);
    }
};

QORVEL_TEST(AppliedSettingsTest)
#include "applied_settings_test.moc"
