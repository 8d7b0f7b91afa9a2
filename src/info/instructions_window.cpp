#include "info/instructions_window.h"

#include "controls/command_button.h"
#include "controls/twips.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"

Instruction::Instruction(const DataFolder&, MainWindowLink*, QWidget* parent) : QDialog(parent)
{
    infowidgets::makeFixedToolWindow(this, QStringLiteral(" تعليمات وارشادات حول البرنامج"), 5970, 5565);
    setObjectName(QStringLiteral("Instruction"));
    initInfoResources();

    infowidgets::addReadOnlyText(this, "Text1", infotexts::instructions(), twips::rect(120, 120, 5655, 4695),
                                 Qt::AlignRight, true, QColor(0, 0, 128));

    auto* thanks = new Command(this);
    thanks->setObjectName(QStringLiteral("LumoButtonV21"));
    thanks->setCaption(QStringLiteral("وشكراً"));
    thanks->setGeometry(twips::rect(3600, 4980, 2025, 495));
    connect(thanks, &Command::Click, this, &QDialog::accept);
}
