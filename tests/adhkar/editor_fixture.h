#pragma once
// A temporary data folder with an adhkar editor on it, a stand-in main window and answered message boxes.

#include "adhkar/adhkar_editor.h"
#include "controls/command_button.h"
#include "core/list_file.h"
#include "core/text_codec.h"
#include "support/data_fixture.h"
#include "support/message_recorder.h"
#include "support/recording_main_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

class EditorFixture {
public:
    explicit EditorFixture(ActiveGroup group = ActiveGroup::Morning) : main(data.folder()) { main.group = group; }

    static QByteArray entryLines(const QStringList& entries)
    {
        QString text;
        for (const QString& e : entries)
            text += e + QStringLiteral("|pkdk\r\n");
        return textcodec::encode(text);
    }
    void writeGroup(const QStringList& entries, const QString& file = QStringLiteral("mor10.txt")) const
    {
        data.write(file, entryLines(entries));
    }
    QStringList fileEntries(const QString& file = QStringLiteral("mor10.txt")) const
    {
        QStringList entries;
        listfile::appendEntries(data.path(file), entries);
        return entries;
    }

    Form4& open()
    {
        editor = std::make_unique<Form4>(data.folder(), &main);
        editor->show();
        return *editor;
    }

    QListWidget* List1() const { return editor->findChild<QListWidget*>(QStringLiteral("List1")); }
    QPlainTextEdit* Text1() const { return editor->findChild<QPlainTextEdit*>(QStringLiteral("Text1")); }
    QLabel* label(const char* name) const { return editor->findChild<QLabel*>(QLatin1String(name)); }
    Command* button(const char* name) const { return editor->findChild<Command*>(QLatin1String(name)); }
    // Clicks the button and waits until a change it made is in the file.
    void click(const char* name) const
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        QTRY_VERIFY(!editor->saving());
    }

    QStringList items() const
    {
        QStringList all;
        for (int i = 0; i < List1()->count(); ++i)
            all << List1()->item(i)->text();
        return all;
    }
    // The entries as the editor holds them, whole (a list line holds only the start of a long one).
    QStringList entryTexts() const
    {
        QStringList all;
        for (qsizetype i = 0; i < editor->entries().size(); ++i)
            all << editor->entries().text(i);
        return all;
    }
    // The selected entry's text, or nothing when no entry is selected.
    std::optional<QString> selected() const
    {
        const QListWidgetItem* item = List1()->currentItem();
        if (!item || !item->isSelected())
            return std::nullopt;
        return item->text();
    }
    void clickItem(int row) const
    {
        List1()->scrollToItem(List1()->item(row));
        const QRect r = List1()->visualItemRect(List1()->item(row));
        QTest::mouseClick(List1()->viewport(), Qt::LeftButton, {}, r.center());
    }

    testsupport::DataFixture data{false};
    testsupport::RecordingMainWindow main;
    testsupport::MessageRecorder messages;
    std::unique_ptr<Form4> editor;
};
