#include "online/update_window.h"

#include "controls/command_button.h"
#include "controls/message_box.h"
#include "controls/twips.h"
#include "core/file_io.h"
#include "core/plain_text.h"
#include "core/value_of.h"
#include "core/web_browser.h"
#include "online/http_transfer.h"
#include "online/online_window_frame.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

constexpr int kClientWidth = 4500;
constexpr int kClientHeight = 2040;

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

update1::update1(const DataFolder& folder, MainWindowLink* mainWindow, QWidget* parent)
    : update1(folder, mainWindow, OnlineAddresses::fromSettings(), parent)
{
}

update1::update1(const DataFolder& folder, MainWindowLink* mainWindow, const OnlineAddresses& addresses,
                 QWidget* parent)
    : QDialog(parent), folder_(folder), mainWindow_(mainWindow), addresses_(addresses)
{
    onlineframe::setUp(this, QStringLiteral("update1"), QStringLiteral("التحديث"), false);
    setFixedSize(twips::size(kClientWidth, kClientHeight));

    Text8 = onlineframe::textBox(this, QStringLiteral("Text8"), twips::rect(120, 120, 4215, 1020));
    Text8->setReadOnly(true);
    Text8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = Text8->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, QColor(64, 0, 64));
    Text8->setPalette(textPalette);

    Command1 = new Command(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips::rect(1215, 1320, 3090, 615));
    Command1->setCaption(QStringLiteral("إضغط هنا لفحص إصدارة البرنامج"));
    QFont bold = Command1->font();
    bold.setBold(true);
    Command1->setFont(bold);
    Command1->setForeColor(0x00404040);
    Command1->setLightColor(0x00C0FFFF);
    Command1->setBackStyle(1);
    connect(Command1, &Command::Click, this, &update1::Command1_Click);

    Label1 = onlineframe::label(this, QStringLiteral("Label1"), QString::fromLatin1(versioncheck::kOurEdition),
                                twips::rect(105, 1530, 600, 255));
    Label1->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(435, 1335, 600, 600));
    Image1->setScaledContents(true);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(twips::size(600, 600)));

    Inet1 = new HttpTransfer(this);
    Inet1->setMaxBodySize(versioncheck::kMaxVersionFileBytes);
    connect(Inet1, &HttpTransfer::finished, this, &update1::onFetched);
}

void update1::setTransferTimeout(std::chrono::milliseconds timeout)
{
    Inet1->setTimeout(timeout);
}

void update1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        onlineframe::centreOnScreen(this);
    }
}

void update1::Command1_Click()
{
    Command1->setEnabledState(false);
    Text8->setPlainText(QStringLiteral(" جاري البحث عن آخر التحديثات "));
    CheckForUpdate();
}

void update1::CheckForUpdate()
{
    if (!Inet1->get(addresses_.versionFile))
        return;  // a check is already under way
}

void update1::FixLineEnds()
{
    showText(Text8, Text8->toPlainText());
}

QByteArray update1::throughWorkFile(const QByteArray& bytes)
{
    // The reply passes through text8.txt, which never outlives the check. Should the data folder refuse the
    // file, the reply in memory still decides: a full disk is no connection error.
    const QString path = versionWorkFile(folder_);
    std::optional<QByteArray> readBack;
    if (fileio::writeAtomically(path, bytes))
        readBack = fileio::readAll(path);
    QFile::remove(path);
    return readBack.value_or(bytes);
}

void update1::onFetched(const TransferResult& result)
{
    const QByteArray bytes = throughWorkFile(result.succeeded() ? result.body : QByteArray());
    const versioncheck::Outcome outcome =
        versioncheck::classify(result.replied, result.httpStatus, bytes, valueOf(Label1->text()));

    switch (outcome) {
        case versioncheck::Outcome::UpToDate:
            showText(Text8, QStringLiteral(" لديك أحدث إصدار من البرنامج ") + QStringLiteral("\r\n") +
                                QStringLiteral(" شكراً لمتابعتك للبرنامج ونأمل منك المداومة على مراجعة التحديثات "));
            emit checkEnded(outcome);
            return;
        case versioncheck::Outcome::NewerEdition: {
            showText(Text8, versioncheck::shownText(bytes));
            // The question refers to the news in Text8: it stands beside it, not over it.
            const auto answer = MessageBoxes::showClearOf(Text8, QMessageBox::Information, QStringLiteral("التحديث"),
                                                          QStringLiteral("يوجد إصدار أحدث من الموجود لديك\r\n"
                                                                         "علماً أن الاصدارة الحالية لديك رقمها 4.08\r\n"
                                                                         "هل تريد الذهاب للموقع لتحميل هذا الاصدار ؟"),
                                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            if (answer == QMessageBox::Yes) {
                webbrowser::open(addresses_.downloadPage);
            } else {
                hide();
                MessageBoxes::show(this, QMessageBox::Information, QStringLiteral("ِشكراً ....... :)"),
                                   QStringLiteral("شكراً لكم لتفحص التحديث ... ونأمل منكم تنزيل التحديث في اسرع وقت"));
            }
            emit checkEnded(outcome);
            done(answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
            return;
        }
        case versioncheck::Outcome::ConnectionError:
            MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("حدث خطأ بالاتصال"),
                               QStringLiteral("يرجى التأكد من انك متصل بالانترنت ...\r\n"
                                              "واذا كنت متصل وحدثت لك هذه المشكلة فيرجى مراجعة موقع البرنامج"));
            emit checkEnded(outcome);
            done(QDialog::Rejected);
            return;
    }
}

void update1::done(int result)
{
    Inet1->abandon();
    QFile::remove(folder_.file(QString::fromLatin1(datafiles::kOldVersionWorkFile)));
    QDialog::done(result);
}
