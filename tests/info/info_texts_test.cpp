/*
 * Checks the generated information texts by searching them for ordered landmark pieces instead of
 * comparing whole strings. `inOrder` walks each list, and the instructions, support and
 * advertisement texts must each begin with the shared greeting. The advertisement post is also
 * held to five bracket tags with balanced counts of opening and closing tags. The author details
 * must give three different download hosts. The support site comes from an environment variable
 * that `ScopedEnvironment` sets only for that test.
 */
#include "info/info_texts.h"
#include "info/author_details.h"
#include "info_test_support.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>

using infotest::ScopedEnvironment;

namespace {

// Where each piece is found, searching from the end of the one before; -1 once one is missing or out of order.
int inOrder(const QString& text, const QStringList& pieces)
{
    // Each search starts just past the previous match, so pieces may not overlap and must appear
    // in list order.
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        const qsizetype at = text.indexOf(piece, from);
        if (at < 0) {
            qWarning("missing or out of order: %s", qPrintable(piece));
            return -1;
        }
        // For text "ab-cd" and pieces {"b","d"}: "b" is found at 1 and the search moves to 2, then
        // "d" is found at 4 and the result is 5.
        from = at + piece.size();
    }
    // The end of the last piece is returned, so callers test for a value above 0; an empty piece
    // list would return 0 and fail that test.
    return int(from);
}

// Each text opens with this greeting, and it also serves as the first landmark.
const QString kGreeting = QStringLiteral("السلام عليكم ورحمة الله وبركاته");

}  // namespace

class InfoTextsTest : public QObject {
    Q_OBJECT
private slots:
    void instructionsFollowTheirOutline()
    {
        const QString text = infotexts::instructions();
        QVERIFY(text.startsWith(kGreeting));
        // The pieces follow the four numbered sections, with their expected words between the
        // section markers.
        QVERIFY(inOrder(text, {kGreeting, QStringLiteral("\n1- "), QStringLiteral("خيارات"), QStringLiteral("إعدادات"),
                               QStringLiteral("التشغيل مع بداية تشغيل الوندوز"), QStringLiteral("تطبيق"),
                               QStringLiteral("\n2- "), QStringLiteral("المدمجة"), QStringLiteral("\n3- "),
                               QStringLiteral("الأذكار و تعديلها"), QStringLiteral("\n4- "), QStringLiteral("سطر")}) >
                0);
        // The finished text may hold no "{" at all.
        QVERIFY(!text.contains(u'{'));
    }

    void supportTextNamesTheThreeWaysAndEndsWithTheSite()
    {
        // The host is taken from this variable; the path after it does not appear in the text.
        ScopedEnvironment site("QORVEL_SITE_URL", "https://support-site.test/guestbook");
        const QString text = infotexts::support();
        QVERIFY(text.startsWith(kGreeting));
        QVERIFY(inOrder(text, {QStringLiteral("\n1- "), QStringLiteral("نسخ الموضوع"), QStringLiteral("منتدى"),
                               QStringLiteral("أرسل البرنامج لصديق"), QStringLiteral("\n2- "), QStringLiteral("231"),
                               QStringLiteral("186"), QStringLiteral("\n3- "), QStringLiteral("سجل الزوار")}) > 0);
        QVERIFY(text.endsWith(QStringLiteral("\nsupport-site.test")));
    }

    void advertisementPostHoldsItsPartsInOrder()
    {
        const QString post = infotexts::advertisementPost();
        QVERIFY(post.startsWith(kGreeting));
        // The outline runs in this order: the program name, the red heading, nine numbered
        // features, three pictures, the count, three download links separated by "or" lines, a
        // dark red part, and the author's name.
        QStringList outline = {QStringLiteral("Qorvel"),
                               QStringLiteral("[COLOR=Red]مميزات الإصدار الرابع من البرنامج : [/COLOR]")};
        for (int feature = 1; feature <= 9; ++feature)
            outline << QStringLiteral("\n%1- ").arg(feature);
        // Picture and download addresses are built from the same authordetails hosts the post
        // uses, so only the paths are fixed here.
        outline
            << QStringLiteral("[IMG]") + authordetails::postPictureHost() + QStringLiteral("/kelp/pic/Main4.jpg[/IMG]")
            << QStringLiteral("[IMG]") + authordetails::postPictureHost() + QStringLiteral("/kelp/pic/wind7.jpg[/IMG]")
            << QStringLiteral("[IMG]") + authordetails::postPictureHost() + QStringLiteral("/kelp/pic/wind6.jpg[/IMG]")
            << QStringLiteral("872") << authordetails::postDownloadHost1() + QStringLiteral("/fclick/fclick.php?ad=10")
            << QStringLiteral("\nأو :\n")
            << authordetails::postDownloadHost2() + QStringLiteral("/click/fclick/fclick.php?ad=12")
            << QStringLiteral("\nأو :\n")
            << authordetails::postDownloadHost3() + QStringLiteral("/Tavrin/fclick/fclick.php?ad=14")
            << QStringLiteral("[COLOR=DarkRed]") << QStringLiteral("[/COLOR]") << authordetails::name();
        QVERIFY(inOrder(post, outline) > 0);
        // The features stop at nine.
        QCOMPARE(post.count(QStringLiteral("\n10- ")), 0);
        QVERIFY(!post.contains(u'{'));
        // Every tag is one of the board's and each opened colour is closed.
        const QRegularExpression tag(QStringLiteral("\\[[^\\]]*\\]"));
        // Any bracketed run must be one of the five listed tags.
        for (auto it = tag.globalMatch(post); it.hasNext();) {
            const QString found = it.next().captured();
            QVERIFY2(QStringList({QStringLiteral("[COLOR=Red]"), QStringLiteral("[COLOR=DarkRed]"),
                                  QStringLiteral("[/COLOR]"), QStringLiteral("[IMG]"), QStringLiteral("[/IMG]")})
                         .contains(found),
                     qPrintable(found));
        }
        // Equal counts mean each opened colour and picture has a closing tag; nesting is not
        // checked.
        QCOMPARE(post.count(QStringLiteral("[COLOR=")), post.count(QStringLiteral("[/COLOR]")));
        QCOMPARE(post.count(QStringLiteral("[IMG]")), post.count(QStringLiteral("[/IMG]")));
    }

    void downloadLinksAreOnThreeHosts()
    {
        const QStringList hosts = {QUrl(authordetails::postDownloadHost1()).host(),
                                   QUrl(authordetails::postDownloadHost2()).host(),
                                   QUrl(authordetails::postDownloadHost3()).host()};
        // The three URLs must have pairwise different hosts, so the set holds exactly 3.
        QCOMPARE(QSet<QString>(hosts.begin(), hosts.end()).size(), 3);
    }
};

QORVEL_TEST(InfoTextsTest)
#include "info_texts_test.moc"
