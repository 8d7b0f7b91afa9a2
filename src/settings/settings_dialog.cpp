#include "settings/settings_dialog.h"

#include "controls/colour.h"
#include "controls/colour_palette.h"
#include "controls/command_button.h"
#include "controls/font_dialog.h"
#include "controls/message_box.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "controls/window_placement.h"
#include "core/active_group.h"
#include "core/file_io.h"
#include "core/main_window/main_window_link.h"
#include "core/popup_settings_file.h"
#include "core/stored_text.h"
#include "core/value_of.h"
#include "settings/background_gallery.h"
#include "settings/corner_picker.h"
#include "settings/prayer_tab.h"
#include "settings/reminder_options_tab.h"
#include "settings/settings_rules.h"
#include "settings/startup_module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

using namespace settingsrules;

// The captions on the tabs stand at the left of their room, against the controls they name.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A file's bytes before Apply, to put back when a later step of Apply fails.
struct FileSnapshot {
    QString path;
    std::optional<QByteArray> bytes;

    explicit FileSnapshot(const QString& p) : path(p), bytes(fileio::readAll(p)) {}
    void restore() const
    {
        if (bytes)
            fileio::writeAtomically(path, *bytes);
        else
            QFile::remove(path);
    }
};

constexpr colour::Bgr kBlack{0x00000000};
constexpr colour::Bgr kBlue{0x00FF0000};
constexpr colour::Bgr kWhite{0x00FFFFFF};
constexpr colour::Bgr kGreen{0x0000FF00};

}  // namespace

Form3::Form3(const DataFolder& folder, MainWindowLink* main, QWidget* parent)
    : QDialog(parent), folder_(folder), main_(main)
{
    setObjectName(QStringLiteral("Form3"));
    build::toolWindow(this, QStringLiteral(" الاعدادات"), {5205, 6210});
    setModal(true);
    placement::centreOnScreen(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twips::rect(195, 120, 4815, 5430));
    auto* cornerPage = new QWidget;
    auto* backgroundPage = new QWidget;
    auto* programPage = new QWidget;
    SSTab1->addTab(cornerPage, QStringLiteral("خصائص إخرى"));
    SSTab1->addTab(backgroundPage, QStringLiteral("الخلفية "));
    SSTab1->addTab(programPage, QStringLiteral(" اعدادات البرنامج"));
    buildCornerTab(cornerPage);
    buildBackgroundTab(backgroundPage);
    buildProgramTab(programPage);
    reminderOptions_ = new ReminderOptionsTab;
    SSTab1->addTab(reminderOptions_, QStringLiteral("التذكير"));
    prayerOptions_ = new PrayerTab;
    SSTab1->addTab(prayerOptions_, QStringLiteral("الصلاة"));
    fitTabsInOneRow();

    Command2 = build::button(this, "Command2", QStringLiteral("تطبيق"), {2520, 5640, 1695, 495});
    Command1 = build::button(this, "Command1", QStringLiteral("إلغاء"), {840, 5640, 1695, 495});
    connect(Command2, &Command::Click, this, &Form3::Command2_Click);
    connect(Command1, &Command::Click, this, &Form3::Command1_Click);

    Timer7_ = new QTimer(this);
    Timer7_->setObjectName(QStringLiteral("Timer7"));
    Timer7_->setInterval(400);
    connect(Timer7_, &QTimer::timeout, this, &Form3::Timer7_Timer);

    load();

    SSTab1->setCurrentIndex(2);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form3::SSTab1_Click);
    Timer7_->start();
}

// Four captions in the width the dialog gives three: the tab row's font steps down until every caption
// shows whole, with no scroll arrows.
void Form3::fitTabsInOneRow()
{
    QTabBar* bar = SSTab1->tabBar();
    SSTab1->setUsesScrollButtons(false);
    QFont font = bar->font();
    for (int step = 0; step < 4; ++step) {
        if (bar->sizeHint().width() <= SSTab1->width() - 4)
            return;
        font.setPointSizeF(font.pointSizeF() * 0.92);
        bar->setFont(font);
    }
}

void Form3::buildCornerTab(QWidget* page)
{
    Label9 = build::fittedLabel(page, "Label9", QStringLiteral("إختر مكان ظهور شاشة التذكير :"), {240, 150, 4335, 300},
                                kCaptionAlignment);
    Picture1 = new CornerPicker(page);
    Picture1->setGeometry(twips::rect(1290, 540, 2175, 1455));

    Label3 = build::fittedLabel(page, "Label3", QStringLiteral("سرعة ظهور نافذة التذكير : "), {2280, 2400, 2280, 330},
                                kCaptionAlignment);
    Label5 = build::fittedLabel(page, "Label5", QStringLiteral("سرعة اختفاء نافذة التذكير : "), {2280, 2955, 2280, 330},
                                kCaptionAlignment);
    for (int i = 0; i < 2; ++i) {
        auto* speeds = new QComboBox(page);
        speeds->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        speeds->setLayoutDirection(Qt::RightToLeft);
        speeds->addItems(speedItems());
        speeds->setCurrentIndex(-1);
        build::placeFitting(speeds, {1080, i == 0 ? 2400 : 2955, 1110, 330});
        Combo1[i] = speeds;
    }
    Label3->setBuddy(Combo1[0]);
    Label5->setBuddy(Combo1[1]);

    Command3 = build::button(page, "Command3", QStringLiteral("السرعة الافتراضية"), {1230, 3660, 2295, 495});
    Command3->setLightColor(colour::Bgr(0x00C0C0C0));
    connect(Command3, &Command::Click, this, &Form3::Command3_Click);
}

void Form3::buildBackgroundTab(QWidget* page)
{
    gallery_ = new BackgroundGallery(folder_, main_, page, this);

    // The sample text and the frames lie over the gallery's preview.
    Shape1 = new Shape(page);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(gallery_->Image1()->geometry());
    Shape4 = new Shape(page);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setBorderWidth(4);
    Shape4->setBorderColor(colour::Bgr(0x00C0FFFF));
    Shape4->setGeometry(twips::rect(1185, 60, 3525, 2895));

    Label8 = new QLabel(QStringLiteral("مثال توضيحي لشكل الخط و حجمه ولونه"), page);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setLayoutDirection(Qt::RightToLeft);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    Label8->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label8->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    Label8->setGeometry(twips::rect(1560, 360, 2775, 2295));

    Check3 = build::choice<QCheckBox>(page, "Check3", QStringLiteral(" أضف إطار للخلفية"), {2520, 3015, 2175, 285});
    color1 = build::choice<QRadioButton>(page, "color1", QStringLiteral("لون الخط"), {1245, 3015, 1035, 285});
    color2 = build::choice<QRadioButton>(page, "color2", QStringLiteral("لون الإطار"), {120, 3015, 1035, 285});
    color1->setChecked(true);
    // The two colour options take the width their captions need (more at a large scale factor), keeping
    // their right edges in line from the right: the second stands left of the first, never over it.
    int rightEdge = color1->geometry().right();
    for (QRadioButton* option : {color1, color2}) {
        const int right = std::min(option->geometry().right(), rightEdge);
        const int width = std::max(option->width(), option->sizeHint().width());
        const int left = std::max(0, right + 1 - width);
        option->setGeometry(left, option->y(), right + 1 - left, option->height());
        rightEdge = left - 1;
    }
    connect(Check3, &QCheckBox::toggled, this, &Form3::Check3_Click);

    col = new ColourPalette(page);
    col->setObjectName(QStringLiteral("col"));
    col->setGeometry(twips::rect(240, 3345, 1935, 1440));
    connect(col, &ColourPalette::colourPicked, this, &Form3::col_Pick);
}

void Form3::buildProgramTab(QWidget* page)
{
    Shape5 = new Shape(page);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setBorderColor(colour::Bgr(0x00808080));
    Shape5->setGeometry(twips::rect(120, 300, 4515, 1350));
    Label11 = build::fittedLabel(page, "Label11", QStringLiteral(" خيارات البرنامج"), {2940, 165, 1500, 270});
    Label11->setAlignment(Qt::AlignCenter);
    Label11->resize(Label11->sizeHint().width() + 8, Label11->height());
    Label11->move(twips::point(4440, 0).x() - Label11->width(), Label11->y());
    Shape5->setTopGap(Label11->x() - Shape5->x(), Label11->geometry().right() + 1 - Shape5->x());

    Check1 = build::choice<QCheckBox>(page, "Check1", QStringLiteral("التشغيل مع بداية تشغيل الوندوز"),
                                      {360, 600, 4155, 330});
    Check2 = build::choice<QCheckBox>(page, "Check2", QStringLiteral("تنبيه صوتي عند عرض شاشة االتذكير"),
                                      {360, 1080, 4155, 330});
    connect(Check1, &QCheckBox::toggled, this, &Form3::Check1_Click);

    Frame2 = new QGroupBox(QStringLiteral("خيارات العرض"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setLayoutDirection(Qt::RightToLeft);
    Frame2->setGeometry(twips::rect(120, 1890, 4515, 2955));

    Label2 = build::fittedLabel(Frame2, "Label2", QStringLiteral("الخطوط المفضلة :"), {2640, 390, 1700, 300},
                                kCaptionAlignment);
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setLayoutDirection(Qt::RightToLeft);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems(preferredFonts());
    Combo2->setEditText(QStringLiteral("MS Sans Serif"));
    build::placeFitting(Combo2, {360, 375, 2200, 330});
    Label2->setBuddy(Combo2);
    connect(Combo2, &QComboBox::activated, this, &Form3::Combo2_Click);
    connect(Combo2->lineEdit(), &QLineEdit::returnPressed, this, &Form3::Combo2_Enter);

    Command4 = build::button(Frame2, "Command4", QStringLiteral("المزيد من الخطوط"), {2310, 900, 2025, 450});
    Command4->setForeColor(kWhite);
    Command4->setLightColor(kBlack);
    LumoButtonV21 =
        build::button(Frame2, "LumoButtonV21", QStringLiteral("استعادة الخط الافتراضي"), {180, 900, 2025, 450});
    connect(Command4, &Command::Click, this, &Form3::Command4_Click);
    connect(LumoButtonV21, &Command::Click, this, &Form3::LumoButtonV21_Click);

    Label1 = new QLabel(QStringLiteral("مثال توضيحي لشكل الخط وحجمه "), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setLayoutDirection(Qt::RightToLeft);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    Label1->setGeometry(twips::rect(180, 1500, 4155, 1305));
}

// Every step stands alone: a value a control can't take skips that step only.
void Form3::load()
{
    gallery_->load();
    loadPopupSettings();
    const ExtraSettings extras = extrasettings::read(folder_.file(QString::fromLatin1(datafiles::kExtras)));
    reminderOptions_->load(extras);
    prayerOptions_->load(extras.prayer);
    prayerOptions_->loadHijri(extras.hijriAdjustDays, extras.hijriDayBeginsAtMaghrib);

    // The main window's flag decides the run-at-logon box when it is plainly 1 or 0.
    Check1->setChecked(runAtLogonFromFlag(main_->Text6(), Check1->isChecked()));
    Check1_Click();

    Combo2->setEditText(main_->Text4());
    main_->setLongTimerEnabled(false);
    QFont font = Label1->font();
    font.setFamily(Combo2->currentText());
    Label1->setFont(font);

    gallery_->selectIndex(gallery_->List2ListIndex());
    if (gallery_->selectedIndex() < 0 || gallery_->List1()->currentItem() == nullptr ||
        gallery_->List1()->currentItem()->text().isEmpty())
        gallery_->selectIndex(0);

    Check3_Click();
}

void Form3::loadPopupSettings()
{
    const PopupSettings s = readPopupSettings(folder_.file(QString::fromLatin1(datafiles::kPopup)));

    const long long logon = roundHalfEven(s.runAtLogon);
    if (logon == 0 || logon == 1)
        Check1->setChecked(logon == 1);
    Combo1[0]->setCurrentIndex(Combo1[0]->findText(speedTextForStep(s.appearStep)));
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(speedTextForStep(s.disappearStep)));

    QFont font = Label1->font();
    double size = 0;
    if (parseFontSize(s.fontSize, size))
        font.setPointSizeF(size);
    font.setItalic(s.italic);
    font.setBold(s.bold != QLatin1String("0"));
    Label1->setFont(font);

    gallery_->showPicture(s.pictureFile);
    gallery_->setList2ListIndex(s.pictureIndex);
    setLabel8ForeColor(colour::Bgr(std::uint32_t(s.textColour)));

    Picture1->setOption1(s.right);
    Picture1->setOption3(s.bottom);
    Picture1->selectCorner(s.right, s.bottom);

    if (s.sound == 0 || s.sound == 1)
        Check2->setChecked(s.sound == 1);
    if (s.frame == 0 || s.frame == 1)
        Check3->setChecked(s.frame == 1);
    Shape4->setBorderColor(colour::Bgr(std::uint32_t(s.frameColour)));
}

void Form3::SyncCornerSides()
{
    Picture1->SyncCornerSides();
}

void Form3::PlaceCornerMarker()
{
    Picture1->PlaceCornerMarker();
}

// A font whose name the settings files can't hold would come back as another name: refused, the old font kept.
bool Form3::refuseUnstorableFontName(const QString& name)
{
    if (storedtext::fitsCodePage(name))
        return false;
    MessageBoxes::show(this, QMessageBox::Warning, QStringLiteral("خطأ"),
                       storedtext::notInCodePageMessage(QStringLiteral("اسم الخط \"%1\"").arg(name)) +
                           QStringLiteral("\nاختر خطاً آخر؛ بقي الخط السابق."));
    return true;
}

void Form3::Combo2_Click()
{
    const QString name = Combo2->currentText();
    const FontPreset preset = fontPreset(name);
    QFont font = Label1->font();
    font.setFamily(name);
    font.setPointSizeF(preset.size);
    font.setBold(preset.bold);
    Label1->setFont(font);
}

// A name typed into the box and confirmed with Enter is a choice like an item of the list; typing alone is not.
void Form3::Combo2_Enter()
{
    const QString name = Combo2->currentText().trimmed();
    if (name == Label1->font().family())
        return;  // the sample's own name: nothing new (the line edit may tell of one Enter twice)
    if (name.isEmpty() || refuseUnstorableFontName(name)) {
        // Back to the sample's name; a list item of that name becomes current, so that the box's own handling
        // of Enter sees no new choice and leaves the sample's size alone.
        const QString shown = Label1->font().family();
        if (const int index = Combo2->findText(shown); index >= 0)
            Combo2->setCurrentIndex(index);
        Combo2->setEditText(shown);
        return;
    }
    Combo2->setEditText(name);
    Combo2_Click();
}

void Form3::LumoButtonV21_Click()
{
    Combo2->setEditText(QString::fromLatin1(kDefaultFont));
    QFont font = Label1->font();
    font.setItalic(false);
    font.setBold(false);
    Label1->setFont(font);
    Combo2_Click();
}

void Form3::Command4_Click()
{
    // A Windows font name missing here is drawn with an installed stand-in: offer that one, so the dialog
    // shows what the sample shows rather than its own default.
    const QString stored = Combo2->currentText();
    QFont initial = Label1->font();
    initial.setFamily(stored);
    const QString drawn = QFontInfo(initial).family();
    initial.setFamily(drawn);
    const std::optional<QFont> chosen = FontDialogs::getFont(this, initial);
    if (!chosen)
        return;
    const QString name = fontNameAfterDialog(stored, drawn, chosen->family());
    if (refuseUnstorableFontName(name))
        return;
    Combo2->setEditText(name);
    QFont font = Label1->font();
    font.setFamily(Combo2->currentText());
    if (chosen->pointSizeF() > 0)
        font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    Label1->setFont(font);
}

void Form3::Command3_Click()
{
    for (QComboBox* speeds : Combo1)
        speeds->setCurrentIndex(speeds->findText(QString::fromLatin1(kDefaultSpeed)));
}

void Form3::SSTab1_Click()
{
    Label8->setFont(Label1->font());
}

void Form3::col_Pick(colour::Bgr bgr)
{
    if (color1->isChecked())
        setLabel8ForeColor(bgr);
    else
        Shape4->setBorderColor(bgr);
}

void Form3::Check3_Click()
{
    if (Check3->isChecked()) {
        color2->setEnabled(true);
        Shape4->show();
    } else {
        color1->setChecked(true);
        color2->setEnabled(false);
        Shape4->hide();
    }
}

void Form3::Check1_Click()
{
    text1_ = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void Form3::Timer7_Timer()
{
    Command4->setLightColor(blink(Command4->LightColor(), kBlack, kBlue));
    Command2->setLightColor(blink(Command2->LightColor(), kWhite, kGreen));
    gallery_->blinkLink();
}

void Form3::setLabel8ForeColor(colour::Bgr bgr)
{
    label8ForeColor_ = bgr;
    QPalette palette = Label8->palette();
    palette.setColor(QPalette::WindowText, bgr.toQColor());
    Label8->setPalette(palette);
}

void Form3::reportSaveFailure(const QString& fileName)
{
    MessageBoxes::show(this, QMessageBox::Critical, QStringLiteral("حدث خطأ أثناء التطبيق"),
                       QStringLiteral("تعذّر حفظ الإعدادات في الملف \"%1\"، فلم يُحفظ شيء منها.\n"
                                      "تأكد من أن مجلد البيانات موجود وغير محمي من الكتابة وأن في القرص مساحة "
                                      "كافية، ثم أعد المحاولة.")
                           .arg(fileName));
}

// Stores everything or nothing: a file that can't be written puts back what was already written, keeps the
// dialog open with the user's choices and says which file failed.
void Form3::Command2_Click()
{
    const QFont font = Label1->font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    Check1_Click();

    PopupSettings s;
    s.runAtLogon = valueOf(text1_);
    s.appearStep = stepForSpeedText(Combo1[0]->currentText());
    s.disappearStep = stepForSpeedText(Combo1[1]->currentText());
    s.fontSize = fontSizeText(points);
    s.bold = font.bold() ? QStringLiteral("1") : QStringLiteral("0");
    s.italic = font.italic();
    s.pictureFile = gallery_->List2Text();
    s.pictureIndex = gallery_->List2ListIndex();
    s.textColour = qint32(label8ForeColor_.value());
    s.right = Picture1->Option1();
    s.bottom = Picture1->Option3();
    s.sound = Check2->isChecked() ? 1 : 0;
    s.frame = Check3->isChecked() ? 1 : 0;
    s.frameColour = qint32(Shape4->BorderColor().value());

    const FileSnapshot popupFile(folder_.file(QString::fromLatin1(datafiles::kPopup)));
    const FileSnapshot extrasFile(folder_.file(QString::fromLatin1(datafiles::kExtras)));
    const FileSnapshot listFile(folder_.file(QString::fromLatin1(datafiles::kBackgroundList)));
    const QString oldText6 = main_->Text6();
    const QString oldText4 = main_->Text4();
    auto undo = [&] {
        popupFile.restore();
        extrasFile.restore();
        main_->setText6(oldText6);
        main_->setText4(oldText4);
    };

    if (!writePopupSettings(popupFile.path, s)) {
        reportSaveFailure(QString::fromLatin1(datafiles::kPopup));
        return;
    }
    ExtraSettings extras = reminderOptions_->values();
    extras.prayer = prayerOptions_->choice();
    extras.hijriAdjustDays = prayerOptions_->hijriAdjustDays();
    extras.hijriDayBeginsAtMaghrib = prayerOptions_->hijriDayBeginsAtMaghrib();
    if (!extrasettings::write(extrasFile.path, extras)) {
        popupFile.restore();
        reportSaveFailure(QString::fromLatin1(datafiles::kExtras));
        return;
    }
    const bool runAtLogon = Check1->isChecked();
    main_->setText6(runAtLogon ? QStringLiteral("1") : QStringLiteral("0"));
    main_->setText4(font.family());
    if (!gallery_->save()) {
        undo();
        reportSaveFailure(QString::fromLatin1(datafiles::kBackgroundList));
        return;
    }
    if (!main_->Svsetting()) {
        undo();
        listFile.restore();
        reportSaveFailure(QString::fromLatin1(datafiles::kBackground));
        return;
    }
    // The logon entry changes only once every file is stored, so a failed Apply leaves it as it was.
    StartUP::applyRunAtLogon(runAtLogon);
    // The list follows a new place or method of the time of day at once.
    if (main_->Text9() == QString::number(activegroup::kByTimeOfDay))
        main_->Wiswis2_click();
    hide();
    accept();
}

void Form3::Command1_Click()
{
    reject();
}
