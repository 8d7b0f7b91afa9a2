/*
 * Builds the fixed-size instructions dialog in the design's font. The instructions text is
 * right-aligned, read-only and dark blue. A single thanks button closes it with accept, and Enter
 * presses that button.
 */
#include "info/instructions_window.h"

#include "controls/command_button.h"
#include "controls/window_builder.h"
#include "info/info_texts.h"
#include "info/info_widgets.h"

Instruction::Instruction(const DataFolder&, MainWindowLink*, QWidget* parent) : QDialog(parent)
{
    build::toolWindow(this, tr(" تعليمات وارشادات حول البرنامج"), {5970, 5565});
    setFont(build::designFont());
    setObjectName(QStringLiteral("Instruction"));
    initInfoResources();

    infowidgets::addReadOnlyText(this, "Text1", infotexts::instructions(), {120, 120, 5655, 4695}, Qt::AlignRight, true,
                                 QColor(0, 0, 128));

    auto* thanks = build::button(this, "LumoButtonV21", tr("وشكراً"), {3600, 4980, 2025, 495});
    connect(thanks, &Command::Click, this, &QDialog::accept);
    build::answerEnter(this, thanks);
}
