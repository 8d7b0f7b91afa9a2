#include "settings/program_tab.h"

#include "controls/colour.h"
#include "controls/command_button.h"
#include "controls/font_dialog.h"
#include "controls/message_box.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "core/stored_text.h"
#include "core/value_of.h"
#include "settings/settings_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>

using namespace settingsrules;

namespace {

// The captions stand at the left of their room, against the controls they name.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr colour::Bgr kBlack{0x00000000};
constexpr colour::Bgr kWhite{0x00FFFFFF};

}  // namespace

ProgramTab::ProgramTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("programTab"));
    Shape5 = new Shape(this);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setBorderColor(colour::Bgr(0x00808080));
    build::place(Shape5, {120, 300, 4515, 2040});
    Label11 = build::fittedLabel(this, "Label11", tr(" خيارات البرنامج"), {2940, 165, 1500, 270});
    Label11->setAlignment(Qt::AlignCenter);
    Label11->resize(Label11->sizeHint().width() + 8, Label11->height());
    // The caption breaks the box's top line at the box's leading end.
    const int captionRight = twips::point(4440, 0).x();
    build::place(Label11, {twips::fromPixels(captionRight - Label11->width()), twips::fromPixels(Label11->y()),
                           twips::fromPixels(Label11->width()), twips::fromPixels(Label11->height())});
    Shape5->setTopGap(Label11->x() - Shape5->x(), Label11->geometry().right() + 1 - Shape5->x());

    Check1 = build::choice<QCheckBox>(this, "Check1", tr("التشغيل مع بداية تشغيل الوندوز"), {360, 600, 4155, 330});
    Check2 = build::choice<QCheckBox>(this, "Check2", tr("تنبيه صوتي عند عرض شاشة االتذكير"), {360, 1080, 4155, 330});
    connect(Check1, &QCheckBox::toggled, this, &ProgramTab::Check1_Click);

    languageCaption_ =
        build::fittedLabel(this, "languageCaption", tr("لغة الواجهة :"), {2880, 1530, 1635, 330}, kCaptionAlignment);
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("interfaceLanguage"));
    language_->setLayoutDirection(build::direction());
    // Each language by its own name, so that one who can't read the other finds it.
    language_->addItem(tr("لغة سطح المكتب"), int(interfacelanguage::Choice::Desktop));
    language_->addItem(QStringLiteral("العربية"), int(interfacelanguage::Choice::Arabic));
    language_->addItem(QStringLiteral("English"), int(interfacelanguage::Choice::English));
    build::placeFitting(language_, {840, 1530, 2000, 330});
    build::fittedLabel(this, "languageNote", tr("تسري اللغة المختارة من التشغيل التالي للبرنامج"),
                       {360, 1890, 4155, 270});
    languageCaption_->setBuddy(language_);

    Frame2 = new QGroupBox(tr("خيارات العرض"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setLayoutDirection(build::direction());
    build::place(Frame2, {120, 2490, 4515, 2355});

    Label2 = build::fittedLabel(Frame2, "Label2", tr("الخطوط المفضلة :"), {2640, 390, 1700, 300}, kCaptionAlignment);
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setLayoutDirection(build::direction());
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems(preferredFonts());
    Combo2->setEditText(QStringLiteral("MS Sans Serif"));
    build::placeFitting(Combo2, {360, 375, 2200, 330});
    Label2->setBuddy(Combo2);
    connect(Combo2, &QComboBox::activated, this, &ProgramTab::Combo2_Click);
    connect(Combo2->lineEdit(), &QLineEdit::returnPressed, this, &ProgramTab::Combo2_Enter);

    Command4 = build::button(Frame2, "Command4", tr("المزيد من الخطوط"), {2310, 900, 2025, 450});
    Command4->setForeColor(kWhite);
    Command4->setLightColor(kBlack);
    LumoButtonV21 = build::button(Frame2, "LumoButtonV21", tr("استعادة الخط الافتراضي"), {180, 900, 2025, 450});
    connect(Command4, &Command::Click, this, &ProgramTab::Command4_Click);
    connect(LumoButtonV21, &Command::Click, this, &ProgramTab::LumoButtonV21_Click);

    // A sample of the reminders, which stay Arabic.
    Label1 = new QLabel(QStringLiteral("مثال توضيحي لشكل الخط وحجمه "), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setLayoutDirection(Qt::RightToLeft);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    build::place(Label1, {180, 1410, 4155, 855});
}

void ProgramTab::setInterfaceLanguage(interfacelanguage::Choice choice)
{
    language_->setCurrentIndex(std::max(0, language_->findData(int(choice))));
}

interfacelanguage::Choice ProgramTab::interfaceLanguage() const
{
    return interfacelanguage::Choice(language_->currentData().toInt());
}

void ProgramTab::load(const PopupSettings& s)
{
    const long long logon = roundHalfEven(s.runAtLogon);
    if (logon == 0 || logon == 1)
        Check1->setChecked(logon == 1);

    QFont font = Label1->font();
    double size = 0;
    if (parseFontSize(s.fontSize, size))
        font.setPointSizeF(size);
    font.setItalic(s.italic);
    font.setBold(s.bold != QLatin1String("0"));
    Label1->setFont(font);

    if (s.sound == 0 || s.sound == 1)
        Check2->setChecked(s.sound == 1);
}

void ProgramTab::takeRunAtLogonFlag(std::optional<bool> flag)
{
    Check1->setChecked(flag.value_or(Check1->isChecked()));
    Check1_Click();
}

void ProgramTab::setFontName(const QString& name)
{
    Combo2->setEditText(name);
    QFont font = Label1->font();
    font.setFamily(Combo2->currentText());
    Label1->setFont(font);
}

void ProgramTab::store(PopupSettings& s) const
{
    const QFont font = Label1->font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    s.runAtLogon = valueOf(text1_);
    s.fontSize = fontSizeText(points);
    s.bold = font.bold() ? QStringLiteral("1") : QStringLiteral("0");
    s.italic = font.italic();
    s.sound = Check2->isChecked() ? 1 : 0;
}

bool ProgramTab::runAtLogon() const
{
    return Check1->isChecked();
}

QFont ProgramTab::sampleFont() const
{
    return Label1->font();
}

// A font whose name the settings files can't hold would come back as another name: refused, the old font kept.
bool ProgramTab::refuseUnstorableFontName(const QString& name)
{
    if (storedtext::fitsCodePage(name))
        return false;
    MessageBoxes::show(
        window(), QMessageBox::Warning, tr("خطأ"),
        storedtext::notInCodePageMessage(tr("اسم الخط \"%1\"").arg(name)) + tr("\nاختر خطاً آخر؛ بقي الخط السابق."));
    return true;
}

void ProgramTab::Combo2_Click()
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
void ProgramTab::Combo2_Enter()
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

void ProgramTab::LumoButtonV21_Click()
{
    Combo2->setEditText(QString::fromLatin1(kDefaultFont));
    QFont font = Label1->font();
    font.setItalic(false);
    font.setBold(false);
    Label1->setFont(font);
    Combo2_Click();
}

void ProgramTab::Command4_Click()
{
    // A Windows font name missing here is drawn with an installed stand-in: offer that one, so the dialog
    // shows what the sample shows rather than its own default.
    const QString stored = Combo2->currentText();
    QFont initial = Label1->font();
    initial.setFamily(stored);
    const QString drawn = QFontInfo(initial).family();
    initial.setFamily(drawn);
    const std::optional<QFont> chosen = FontDialogs::getFont(window(), initial);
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

void ProgramTab::Check1_Click()
{
    text1_ = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
