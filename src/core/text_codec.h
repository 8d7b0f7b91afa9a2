#pragma once
// Every text file of the data folder is Windows-1256 (the Arabic ANSI code page); this converts both ways.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace textcodec {

QString decode(QByteArrayView bytes);
// Characters the code page can't hold become "?" (one for each character), as the old program's conversion did;
// never the control byte 0x1A.
QByteArray encode(const QString& text);
// Whether every character of the text survives a round trip through the code page.
bool canEncode(const QString& text);

}  // namespace textcodec
