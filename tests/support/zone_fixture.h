/*
 * Writes three time-zone files into a temporary directory when it is constructed, for code that
 * reads a zone database from a folder path. A test can overwrite or delete any of them afterwards
 * with write and remove.
 */
#pragma once
// A small time-zone database folder for a test: zone1970.tab, zone.tab and tzdata.zi (a few zones and links), in
// the shapes the real files have.

#include <QFile>
#include <QTemporaryDir>

class ZoneFolderFixture {
public:
    ZoneFolderFixture()
    {
        // Rows hold one or more comma-joined country codes, coordinates, a zone and sometimes a
        // comment; the last two lines break that shape, one with no tab fields and one whose
        // coordinates are all nines.
        write("zone1970.tab",
              "# tzdb timezone descriptions\n"
              "#codes\tcoordinates\tTZ\tcomments\n"
              "EG\t+3003+03115\tAfrica/Cairo\n"
              "SA,AQ,KW,YE\t+2438+04643\tAsia/Riyadh\tSyowa\n"
              "SG,AQ,MY\t+0117+10351\tAsia/Singapore\tpeninsular Malaysia, Concordia\n"
              "CA\t+4339-07923\tAmerica/Toronto\tEastern - ON & QC (most areas)\n"
              "GB,GG,IM,JE\t+513030-0000731\tEurope/London\n"
              "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
              "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
              "not a line\n"
              "XX\t+9999+99999\tBad/Coordinates\n");
        // Asia/Kuwait and Europe/Oslo appear only here and as links in tzdata.zi, not as zones of
        // their own.
        write("zone.tab",
              "#code\tcoordinates\tTZ\tcomments\n"
              "KW\t+2920+04759\tAsia/Kuwait\n"
              "NO\t+5955+01045\tEurope/Oslo\n");
        // Among the links are a chain through another link (Old/Two_Hops), a two-link loop (Loop/A
        // and Loop/B) and one name linked twice to different targets (Old/Relinked).
        write("tzdata.zi",
              "# version 2024a\n"
              "R E 1957 o - May 10 0 1 S\n"
              "Z Africa/Cairo 2:5:9 - LMT 1900 O\n"
              "2 E EE%sT\n"
              "Z America/Argentina/Buenos_Aires -3:53:48 - LMT 1894 O 31\n"
              "Z America/New_York -4:56:2 - LMT 1883 N 18 17u\n"
              "Z America/Toronto -5:17:32 - LMT 1895\n"
              "Z Atlantic/Reykjavik -1:28 - LMT 1908\n"
              "Z Asia/Riyadh 3:6:52 - LMT 1947 Mar 14\n"
              "3 - +03\n"
              "Z Asia/Singapore 6:55:25 - LMT 1901\n"
              "Z Etc/GMT+3 -3 - -03\n"
              "Z Etc/GMT-3 3 - +03\n"
              "Z Etc/UTC 0 - UTC\n"
              "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n"
              "Z Europe/London -0:1:15 - LMT 1847 D\n"
              "L Etc/UTC UTC\n"
              "L Asia/Riyadh Asia/Kuwait\n"
              "L Europe/Berlin Europe/Oslo\n"
              "L Asia/Singapore Asia/Kuala_Lumpur\n"
              "L Asia/Riyadh Asia/Aden\n"
              "L Europe/London Europe/Belfast\n"
              "L Asia/Kuala_Lumpur Old/Two_Hops\n"
              "L Loop/A Loop/B\n"
              "L Loop/B Loop/A\n"
              "L Africa/Cairo Old/Relinked\n"
              "L Europe/Oslo Old/Relinked\n");
    }

    QString path() const { return dir_.path(); }
    // Deletes one of the files, so a test can see how the reader does without it.
    void remove(const char* name) const { QFile::remove(dir_.filePath(QString::fromLatin1(name))); }

    void write(const char* name, const QByteArray& text) const
    {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

private:
    QTemporaryDir dir_;
};
