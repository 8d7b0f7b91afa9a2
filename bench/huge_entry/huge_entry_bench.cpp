// How much CPU the windows spend, and how much memory they take, when a data file holds one huge entry or
// name, or a group holds more entries than a list box once could: the adhkar editor on a group with a 1 MB
// entry, its Add of a pasted 1 MB entry, a click on a 10 MB entry to edit it and the save that follows, the
// editor on groups of 40,000 entries and of the most it lists, the settings dialog on a gallery with a 10 MB
// display name, and the popup's text fitting of a 1 MB entry. Each line is judged by the CPU time it takes
// (100 ms unless it says otherwise) and, where it gives one, by how far the memory peak rises above what was
// resident before it; the program exits non-zero when any line is over.
// Run it under a (virtual) display or with QT_QPA_PLATFORM=offscreen.

#include "adhkar/adhkar_editor.h"
#include "adhkar/group_entries.h"
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "popup/popup_window.h"
#include "popup/reminder_text.h"
#include "settings/settings_dialog.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>

namespace {

struct Budget {
    double cpuMs = 100;
    double peakRiseMb = std::numeric_limits<double>::infinity();
};

int overs = 0;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Starts the peak resident memory afresh from what is resident now.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Resident and peak resident memory in MB, from /proc.
std::pair<double, double> memoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = 0;
    double peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:")
                rss = parts[1].toDouble() / 1024;
            if (parts.size() >= 2 && parts[0] == "VmHWM:")
                peak = parts[1].toDouble() / 1024;
        }
    }
    return {rss, peak};
}

void measure(const char* what, const std::function<void()>& work, Budget budget = {})
{
    resetPeak();
    const double before = memoryMb().first;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuMs();
    work();
    QApplication::processEvents();
    const double cpu = cpuMs() - cpuStart;
    const double wall = double(timer.nsecsElapsed()) / 1e6;
    const auto [rss, peak] = memoryMb();
    const bool within = cpu <= budget.cpuMs && peak - before <= budget.peakRiseMb;
    if (!within)
        ++overs;
    std::printf("%-52s %8.1f ms CPU (%6.1f wall)  %6.1f MB resident  peak +%6.1f MB  %s\n", what, cpu, wall, rss,
                peak - before, within ? "within budget" : "OVER BUDGET");
    std::fflush(stdout);
}

QString hugeEntry(qsizetype size)
{
    const QString words = QStringLiteral("سبحان الله وبحمده سبحان الله العظيم ");
    QString text;
    while (text.size() < size)
        text += words;
    text.truncate(size);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QString mb = hugeEntry(1024 * 1024);

    {
        testsupport::DataFixture data;
        data.write(QStringLiteral("mor10.txt"),
                   data.read(QStringLiteral("mor10.txt")) + textcodec::encode(mb) + "|pkdk\r\n");
        testsupport::RecordingMainWindow main(data.folder());
        main.group = ActiveGroup::Morning;
        std::unique_ptr<Form4> editor;
        measure("editor opens on a group with a 1 MB entry", [&] {
            editor = std::make_unique<Form4>(data.folder(), &main);
            editor->show();
            editor->grab();
        });
        measure("editor repaints it", [&] { editor->grab(); });

        testsupport::MessageRecorder recorder;
        QTest::mouseClick(editor->findChild<Command*>(QStringLiteral("Command2")), Qt::LeftButton);
        editor->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(mb);
        QApplication::processEvents();
        measure("editor Add of a pasted 1 MB entry", [&] {
            QTest::mouseClick(editor->findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
            editor->grab();
        });
        std::printf("%-52s %d message(s)\n", "  ... refused with", int(recorder.messages().size()));
    }
    {
        // Clicked in edit mode, the entry shows in the input box as far as an entry may be long; saved untouched,
        // it goes back whole. The file's 10 MB are held once, as bytes.
        testsupport::DataFixture data;
        const QByteArray tenMb = textcodec::encode(hugeEntry(10 * 1024 * 1024));
        data.write(QStringLiteral("mor10.txt"), data.read(QStringLiteral("mor10.txt")) + tenMb + "|pkdk\r\n");
        testsupport::RecordingMainWindow main(data.folder());
        main.group = ActiveGroup::Morning;
        testsupport::MessageRecorder recorder;
        std::unique_ptr<Form4> editor;
        measure("editor opens on a group with a 10 MB entry",
                [&] {
                    editor = std::make_unique<Form4>(data.folder(), &main);
                    editor->show();
                    editor->grab();
                },
                {100, 40});
        editor->Command3_Click();
        auto* list = editor->findChild<QListWidget*>(QStringLiteral("List1"));
        measure("editor edit-mode click on the 10 MB entry",
                [&] {
                    list->setCurrentRow(list->count() - 1);
                    editor->grab();
                },
                {100, 10});
        measure("editor saves it untouched",
                [&] {
                    QTest::mouseClick(editor->findChild<Command*>(QStringLiteral("Command1")), Qt::LeftButton);
                    while (editor->saving())
                        QTest::qWait(1);
                },
                {100, 40});
        const bool kept = data.read(QStringLiteral("mor10.txt")).endsWith(tenMb + "|pkdk\r\n");
        std::printf("%-52s %s, %d message(s)\n", "  ... the entry in the file", kept ? "whole" : "CHANGED",
                    int(recorder.messages().size()));
        if (!kept)
            ++overs;
    }
    for (const qsizetype count : {qsizetype(40000), GroupEntries::kMostEntries}) {
        testsupport::DataFixture data;
        QByteArray lines;
        for (qsizetype i = 0; i < count; ++i)
            lines +=
                textcodec::encode(QStringLiteral("سبحان الله وبحمده سبحان الله العظيم - ذكر رقم %1|pkdk\r\n").arg(i));
        data.write(QStringLiteral("mor10.txt"), lines);
        testsupport::RecordingMainWindow main(data.folder());
        main.group = ActiveGroup::Morning;
        const QByteArray opens = QStringLiteral("editor opens on a group of %1 entries").arg(count).toUtf8();
        std::unique_ptr<Form4> editor;
        measure(opens.constData(), [&] {
            editor = std::make_unique<Form4>(data.folder(), &main);
            editor->show();
            editor->grab();
        });
        // The rest of the rows are measured a batch at a time between events: the window answers meanwhile.
        // Shaping the text of each row takes its time, in proportion to the rows.
        auto* list = editor->findChild<QListWidget*>(QStringLiteral("List1"));
        measure("  ... and lays out every row, between events",
                [&] {
                    while (!list->visualItemRect(list->item(list->count() - 1)).isValid())
                        QCoreApplication::processEvents();
                },
                {double(count) * 0.025, 40});
    }
    {
        testsupport::DataFixture data;
        testsupport::RecordingMainWindow main(data.folder());
        measure("settings dialog opens on the delivered gallery", [&] {
            Form3 dialog(data.folder(), &main);
            dialog.show();
            dialog.grab();
        });
    }
    {
        testsupport::DataFixture data;
        data.write(QStringLiteral("bakgr.txt"), data.read(QStringLiteral("bakgr.txt")) +
                                                    textcodec::encode(hugeEntry(10 * 1024 * 1024)) + ":1.jpg\r\n");
        testsupport::RecordingMainWindow main(data.folder());
        measure("settings dialog opens on a 10 MB gallery name", [&] {
            Form3 dialog(data.folder(), &main);
            dialog.show();
            dialog.grab();
        });
    }
    {
        // A reminder of a group whose one entry is 10 MB: the popup decodes and lays out only the beginning it can
        // show; the copy button still takes the whole entry.
        testsupport::DataFixture data;
        data.write(QStringLiteral("mor10.txt"), textcodec::encode(hugeEntry(10 * 1024 * 1024)) + "|pkdk\r\n");
        testsupport::RecordingMainWindow main(data.folder());
        main.text2 = QStringLiteral("5");
        ReminderList entries;
        entries.appendFile(data.path(QStringLiteral("mor10.txt")));
        Form1 popup(data.folder(), &main);
        popup.showCollapsed();
        popup.List1() = entries;
        measure("popup shows a reminder of a 10 MB entry",
                [&] {
                    popup.Timer_Click();
                    popup.grab();
                },
                {100, 10});
        popup.stopTimers();
    }
    measure("popup text fitting of a 1 MB entry",
            [&] { remindertext::fittingPointSize(mb, QFont(QStringLiteral("MS Sans Serif"), 14), QSize(260, 160)); });
    return overs == 0 ? 0 : 1;
}
