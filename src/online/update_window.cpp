/*
 * Runs the update check window: a click on Command1 starts a GET of the version file through
 * Inet1, and Inet1's finished signal brings the result to onFetched. onFetched passes the body
 * through a short-lived work file in the data folder. versioncheck::classify then decides the
 * outcome from the transfer, the bytes and the edition text held in the hidden Label1. Each
 * outcome shows its text or message and then emits checkEnded; a newer edition or a connection
 * error also ends the dialog with done, while an up-to-date answer leaves it open.
 */
#include "online/update_window.h"

#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/window_builder.h"
#include "core/file_io.h"
#include "core/plain_text.h"
#include "core/value_of.h"
#include "core/web_browser.h"
#include "online/http_transfer.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

// The work file's path in the data folder; throughWorkFile writes it, reads it back and removes
// it, all within one call.
QString versionWorkFile(const DataFolder& folder)
{
    return folder.file(QString::fromLatin1(datafiles::kVersionWorkFile));
}

// The text box keeps its lines apart by itself; CR LF becomes its line break.
void showText(QPlainTextEdit* box, const QString& text)
{
    QString shown = plaintext::withCrLf(text);
    box->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace

update1::update1(const DataFolder& folder, MainWindowLink*, const OnlineAddresses& addresses, QWidget* parent)
    : OnlineWindow(folder, addresses, {"update1", tr("التحديث"), false, 4500, 2040, 0}, parent)
{
    Text8 = build::textBox(this, "Text8", {120, 120, 4215, 1020});
    Text8->setReadOnly(true);
    Text8->setAccessibleName(tr("رسالة التحديث"));  // what the update server answers
    Text8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = Text8->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, QColor(64, 0, 64));
    Text8->setPalette(textPalette);

    Command1 = build::button(this, "Command1", tr("إضغط هنا لفحص إصدارة البرنامج"), {1215, 1320, 3090, 615});
    QFont bold = Command1->font();
    bold.setBold(true);
    Command1->setFont(bold);
    Command1->setForeColor(colour::Bgr(0x00404040));
    Command1->setLightColor(colour::Bgr(0x00C0FFFF));
    Command1->setBackStyle(1);
    connect(Command1, &Command::Click, this, &update1::Command1_Click);
    build::answerEnter(this, Command1);

    // Label1 is never shown: its text is our edition, which onFetched reads back as the number
    // compared with the version file's.
    Label1 = build::label(this, "Label1", QString::fromLatin1(versioncheck::kOurEdition), {105, 1530, 600, 255});
    Label1->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    build::place(Image1, {435, 1335, 600, 600});
    Image1->setScaledContents(true);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(twips::size(600, 600)));

    Inet1 = new HttpTransfer(this);
    // The 65536-byte cap of kMaxVersionFileBytes is handed to HttpTransfer, which applies it to
    // the reply body.
    Inet1->setMaxBodySize(versioncheck::kMaxVersionFileBytes);
    connect(Inet1, &HttpTransfer::finished, this, &update1::onFetched);
}

void update1::setTransferTimeout(std::chrono::milliseconds timeout)
{
    Inet1->setTimeout(timeout);
}

void update1::Command1_Click()
{
    // The waiting text put in Text8 here stays until onFetched replaces it or a message box
    // reports the outcome.
    Command1->setEnabledState(false);
    Text8->setPlainText(tr(" جاري البحث عن آخر التحديثات "));
    CheckForUpdate();
}

void update1::CheckForUpdate()
{
    if (!Inet1->get(addresses().versionFile))
        return;  // a check is already under way
}

void update1::FixLineEnds()
{
    // Round-trips the box's own text through showText, so whatever line ends withCrLf normalises
    // come back as the box's single line breaks.
    showText(Text8, Text8->toPlainText());
}

QByteArray update1::throughWorkFile(const QByteArray& bytes)
{
    // The reply passes through text8.txt, which never outlives the check. Should the data folder refuse the
    // file, the reply in memory still decides: a full disk is no connection error.
    const QString path = versionWorkFile(folder());
    // If the write fails readBack stays empty, and value_or then returns the bytes held in memory.
    std::optional<QByteArray> readBack;
    if (fileio::writeAtomically(path, bytes))
        readBack = fileio::readAll(path);
    // Removed whether or not the write succeeded, so no work file is left behind after the check.
    QFile::remove(path);
    return readBack.value_or(bytes);
}

void update1::onFetched(const TransferResult& result)
{
    // A failed transfer passes empty bytes on; classify treats both the failure and an empty body
    // as a connection error.
    const QByteArray bytes = throughWorkFile(result.succeeded() ? result.body : QByteArray());
    const versioncheck::Outcome outcome =
        versioncheck::classify(result.replied, result.httpStatus, bytes, valueOf(Label1->text()));

    switch (outcome) {
        case versioncheck::Outcome::UpToDate:
            showText(Text8, tr(" لديك أحدث إصدار من البرنامج ") + QStringLiteral("\r\n") +
                                tr(" شكراً لمتابعتك للبرنامج ونأمل منك المداومة على مراجعة التحديثات "));
            emit checkEnded(outcome);
            return;
        case versioncheck::Outcome::NewerEdition: {
            showText(Text8, versioncheck::shownText(bytes));
            // The question refers to the news in Text8: it stands beside it, not over it.
            const auto answer = MessageBoxes::showClearOf(Text8, QMessageBox::Information, tr("التحديث"),
                                                          tr("يوجد إصدار أحدث من الموجود لديك\r\n"
                                                             "علماً أن الاصدارة الحالية لديك رقمها 4.08\r\n"
                                                             "هل تريد الذهاب للموقع لتحميل هذا الاصدار ؟"),
                                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            if (answer == QMessageBox::Yes) {
                webbrowser::open(addresses().downloadPage);
            } else {
                // Choosing No hides the window before the thanks message, which is still parented
                // to it, and the dialog is then rejected.
                hide();
                MessageBoxes::show(this, QMessageBox::Information, tr("ِشكراً ....... :)"),
                                   tr("شكراً لكم لتفحص التحديث ... ونأمل منكم تنزيل التحديث في اسرع وقت"));
            }
            emit checkEnded(outcome);
            // Yes maps to Accepted and No to Rejected, so the dialog's result tells whether the
            // download page was opened.
            done(answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
            return;
        }
        case versioncheck::Outcome::ConnectionError:
            MessageBoxes::show(this, QMessageBox::Warning, tr("حدث خطأ بالاتصال"),
                               tr("يرجى التأكد من انك متصل بالانترنت ...\r\n"
                                  "واذا كنت متصل وحدثت لك هذه المشكلة فيرجى مراجعة موقع البرنامج"));
            emit checkEnded(outcome);
            done(QDialog::Rejected);
            return;
    }
}

// Stops the running fetch and removes the file named by kOldVersionWorkFile, which is a different
// name from the work file throughWorkFile uses.
void update1::abandonTransfer()
{
    Inet1->abandon();
    QFile::remove(folder().file(QString::fromLatin1(datafiles::kOldVersionWorkFile)));
}
