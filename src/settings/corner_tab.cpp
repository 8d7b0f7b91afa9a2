/*
 * Builds the tab at fixed twip places: the corner picker, two speed lists with their captions, a
 * default-speed button and a desktop-notifications check box. load fills the lists by their texts
 * and hands the corner to the picker, and store reads the values back into a PopupSettings. The
 * corner's sides are taken from the picker's hidden pairs, which its own syncing keeps in step
 * with the checked corner.
 */
#include "settings/corner_tab.h"

#include "controls/command_button.h"
#include "controls/interface_texts.h"
#include "controls/twips.h"
#include "controls/window_builder.h"
#include "settings/corner_picker.h"
#include "settings/settings_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace settingsrules;

namespace {

// The captions stand at the left of their room, against the controls they name.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CornerTab::CornerTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cornerTab"));
    Label9 = build::fittedLabel(this, "Label9", tr("إختر مكان ظهور شاشة التذكير :"), {240, 150, 4335, 300},
                                kCaptionAlignment);
    Picture1_ = new CornerPicker(this);
    build::place(Picture1_, {1290, 540, 2175, 1455});

    Label3 = build::fittedLabel(this, "Label3", tr("سرعة ظهور نافذة التذكير : "), {2280, 2400, 2280, 330},
                                kCaptionAlignment);
    Label5 = build::fittedLabel(this, "Label5", tr("سرعة اختفاء نافذة التذكير : "), {2280, 2955, 2280, 330},
                                kCaptionAlignment);
    for (int i = 0; i < 2; ++i) {
        auto* speeds = new QComboBox(this);
        speeds->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        speeds->setLayoutDirection(build::direction());
        speeds->addItems(speedItems());
        // Starts with no item chosen, so a list shows nothing until load or the default button
        // picks a speed.
        speeds->setCurrentIndex(-1);
        build::placeFitting(speeds, {1080, i == 0 ? 2400 : 2955, 1110, 330});
        Combo1[i] = speeds;
    }
    // Each caption gets its list as buddy, tying the caption to the control it names.
    Label3->setBuddy(Combo1[0]);
    Label5->setBuddy(Combo1[1]);

    Command3 = build::button(this, "Command3", tr("السرعة الافتراضية"), {1230, 3660, 2295, 495});
    Command3->setLightColor(colour::Bgr(0x00C0C0C0));
    connect(Command3, &Command::Click, this, &CornerTab::Command3_Click);
    desktopNotices_ =
        build::choice<QCheckBox>(this, "desktopNotices", interfacetexts::notificationOption(), {240, 4500, 4335, 300});
}

void CornerTab::load(const PopupSettings& s)
{
    // findText gives -1 when the step's speed text is not an item, which clears the list's choice
    // instead of keeping an earlier one.
    Combo1[0]->setCurrentIndex(Combo1[0]->findText(speedTextForStep(s.appearStep)));
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(speedTextForStep(s.disappearStep)));
    // The sides are set first; selectCorner then checks the matching button, syncs the sides and
    // moves the marker, so the picker's pairs, its button and its marker agree.
    Picture1_->setOption1(s.right);
    Picture1_->setOption3(s.bottom);
    Picture1_->selectCorner(s.right, s.bottom);
}

void CornerTab::store(PopupSettings& s) const
{
    // stepForSpeedText gets whatever text the list shows, including an empty one when nothing is
    // chosen.
    s.appearStep = stepForSpeedText(Combo1[0]->currentText());
    s.disappearStep = stepForSpeedText(Combo1[1]->currentText());
    s.right = Picture1_->Option1();
    s.bottom = Picture1_->Option3();
}

void CornerTab::Command3_Click()
{
    // Each list is set to kDefaultSpeed by its text; if that text is not an item, findText gives
    // -1 and the list shows nothing.
    for (QComboBox* speeds : Combo1)
        speeds->setCurrentIndex(speeds->findText(QString::fromLatin1(kDefaultSpeed)));
}

void CornerTab::setDesktopNotifications(bool on)
{
    desktopNotices_->setChecked(on);
}

bool CornerTab::desktopNotifications() const
{
    return desktopNotices_->isChecked();
}
