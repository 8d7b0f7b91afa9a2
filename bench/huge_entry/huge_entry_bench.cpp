// How long the windows work, and how much memory they take, when a data file holds one huge entry or
// name: the adhkar editor on a group with a 1 MB entry, its Add of a pasted 1 MB entry, the settings dialog
// on a gallery with a 10 MB display name, and the popup's text fitting of a 1 MB entry. Budget: 100 ms each.
// Run it under a (virtual) display or with QT_QPA_PLATFORM=offscreen.

#include "adhkar/adhkar_editor.h"
#include "controls/command_button.h"
#include "core/text_codec.h"
#include "popup/reminder_text.h"
#include "settings/settings_dialog.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

constexpr double kBudgetMs = 100;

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

void measure(const char* what, const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const auto [rss, peak] = memoryMb();
    std::printf("%-52s %9.1f ms  %7.1f MB resident  %7.1f MB peak  %s\n", what, ms, rss, peak,
                ms <= kBudgetMs ? "within budget" : "OVER BUDGET");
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
        main.text9 = QStringLiteral("2");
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
    measure("popup text fitting of a 1 MB entry",
            [&] { remindertext::fittingPointSize(mb, QFont(QStringLiteral("MS Sans Serif"), 14), QSize(260, 160)); });
    return 0;
}
