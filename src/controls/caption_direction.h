#pragma once
// Some captions are written in display order, colon first (" :الاسم"). Shown in a left-to-right paragraph
// the colon stands at their left end, next to the box they name, while the Arabic words still read right
// to left. (A left-to-right widget would not do: Qt lays its text out left to right word by word.)

#include <QString>

class QLabel;

// Sets the caption as a left-to-right paragraph: plain text opened by a left-to-right mark, which sets the
// paragraph's direction as rich text would, without a text document behind the label (about 200 KB and 5 ms
// each). The label's accessible name is the caption itself, without the mark.
void setLeftToRightCaption(QLabel* label, const QString& caption);
