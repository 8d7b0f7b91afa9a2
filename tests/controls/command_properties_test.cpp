/*
 * Tests CommandProperties, a store of named values where each write is given a default, and how a
 * Command button saves itself to that store and loads back from it. The first class checks the
 * store's own rules. A value equal to its default is not kept, and it removes any earlier value
 * under that name. Names come back in the order they were last written. Pictures compare by their
 * pixels. The second class saves buttons with chosen properties, checks which names get written
 * and in what order, and loads them into a fresh button to compare each property. It also shows
 * that loading an empty store resets a button to the read defaults rather than keeping its earlier
 * values.
 */
#include "controls/command_properties.h"
#include "controls/command_button.h"
#include "support/colour_test_support.h"
#include "support/test_main.h"

#include <QPixmap>
#include <QTest>

namespace {

// Builds a square pixmap filled with one colour. Two calls with the same colour give separate
// pixmaps whose pixels match, which is what the content comparison below relies on.
QPixmap solid(const QColor& c, int size = 6)
{
    QPixmap p(size, size);
    p.fill(c);
    return p;
}

}  // namespace

// The store of named values on its own.
class CommandPropertiesStoreTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatWasWrittenOrTheDefault()
    {
        CommandProperties store;
        // The third argument is the default; the caption differs from it, so the store keeps it.
        store.write(QStringLiteral("Caption"), QStringLiteral("ابدأ"), QStringLiteral("Lumo"));
        QCOMPARE(store.read(QStringLiteral("Caption"), QStringLiteral("Lumo")).toString(), QStringLiteral("ابدأ"));
        // Reading a name that was never written returns the default passed to read, here 42.
        QCOMPARE(store.read(QStringLiteral("Missing"), 42).toInt(), 42);
        QVERIFY(store.contains(QStringLiteral("Caption")));
        QVERIFY(!store.contains(QStringLiteral("Missing")));
    }

    void valueEqualToDefaultIsLeftOut()
    {
        CommandProperties store;
        // The value 10 equals the default 10, so nothing is stored and the store stays empty.
        store.write(QStringLiteral("LeftMargin"), 10, 10);
        QVERIFY(store.isEmpty());
        store.write(QStringLiteral("LeftMargin"), 4, 10);
        QCOMPARE(store.read(QStringLiteral("LeftMargin"), 10).toInt(), 4);
        // Writing the default again drops the older value, so reading gives the default.
        store.write(QStringLiteral("LeftMargin"), 10, 10);
        QVERIFY(!store.contains(QStringLiteral("LeftMargin")));
        QCOMPARE(store.read(QStringLiteral("LeftMargin"), 10).toInt(), 10);
    }

    void keepsTheOrderOfWriting()
    {
        CommandProperties store;
        store.write(QStringLiteral("B"), 1, 0);
        store.write(QStringLiteral("A"), 1, 0);
        store.write(QStringLiteral("C"), 1, 0);
        // Names come back in the order of writing, not sorted.
        QCOMPARE(store.names(), (QStringList{"B", "A", "C"}));
        store.write(QStringLiteral("B"), 2, 0);  // written again: moves to where it was written last
        QCOMPARE(store.names(), (QStringList{"A", "C", "B"}));
    }

    void picturesCompareByContent()
    {
        // Two null pixmaps count as the same value, so writing a null picture against a null
        // default at the end leaves the store empty.
        QVERIFY(CommandProperties::sameValue(QVariant::fromValue(QPixmap()), QVariant::fromValue(QPixmap())));
        QVERIFY(CommandProperties::sameValue(QVariant::fromValue(solid(Qt::red)), QVariant::fromValue(solid(Qt::red))));
        // A filled pixmap and a null one differ, as do two fills of different colours.
        QVERIFY(!CommandProperties::sameValue(QVariant::fromValue(solid(Qt::red)), QVariant::fromValue(QPixmap())));
        QVERIFY(
            !CommandProperties::sameValue(QVariant::fromValue(solid(Qt::red)), QVariant::fromValue(solid(Qt::blue))));
        CommandProperties store;
        store.write(QStringLiteral("Picture"), QPixmap(), QPixmap());
        QVERIFY(store.isEmpty());
    }
};

// A button saved to the store and loaded back.
class CommandPersistenceTest : public QObject {
    Q_OBJECT
private slots:
    void newButtonWritesOnlyItsForeColor()
    {
        // A new button's fore colour is black, while an absent one reads as the system button text colour.
        Command b;
        CommandProperties store;
        b.saveProperties(store);
        QCOMPARE(store.names(), QStringList{"ForeColor"});
        // The stored value is 0, the black a new button starts with; it differs from the ForeColor
        // default, so it is the one name written.
        QCOMPARE(store.read(QStringLiteral("ForeColor"), 0).toUInt(), 0u);
    }

    void changedPropertiesInTheTablesOrder()
    {
        // Every property is moved off its default except ForeColor. The saved names therefore show
        // the order saveProperties writes in, which is not the order of the setters. FocusColor is
        // listed although its setter is never called here, so one of the other setters changes it.
        Command b;
        b.setBackStyle(1);
        b.setUseLightColor(false);
        b.setLightColor(colour::Bgr(0x00FF00));
        b.setTopMargin(3);
        b.setRightMargin(4);
        b.setLeftMargin(5);
        b.setPicture(solid(Qt::red));
        b.setPictureAlignment(Command::PictureTop);
        b.setMousePointer(11);
        b.setMouseIcon(solid(Qt::blue, 16));
        b.setCaption(QStringLiteral("قـف"));
        // The font grows by 3 points so it differs from the inherited font and gets written.
        QFont f = b.font();
        f.setPointSize(f.pointSize() + 3);
        b.setFont(f);
        b.setEnabledState(false);
        b.setForeColor(colour::Bgr(0x80000012));  // equal to the default: left out
        b.setBackColor(colour::Bgr(0x0000FF));
        CommandProperties store;
        b.saveProperties(store);
        QCOMPARE(store.names(), (QStringList{"BackColor", "Enabled", "Font", "Caption", "MouseIcon", "MousePointer",
                                             "FocusColor", "PictureAlignment", "Picture", "LeftMargin", "RightMargin",
                                             "TopMargin", "LightColor", "UseLightColor", "BackStyle"}));
    }

    void roundTrip()
    {
        // Each property is set away from its default, saved, loaded into a fresh button and read
        // back. The picture is compared as an image because pixmaps are matched by pixels.
        Command a;
        a.setBackColor(colour::Bgr(0x123456));
        a.setFocusColor(colour::Bgr(0xABCDEF));
        a.setForeColor(colour::Bgr(0x0000FF));
        a.setLightColor(colour::Bgr(0xEEEEEE));
        a.setUseLightColor(false);
        a.setBackStyle(2);
        a.setCaption(QStringLiteral("ابدأ"));
        a.setPicture(solid(Qt::green));
        a.setPictureAlignment(Command::PictureRight);
        a.setLeftMargin(1);
        a.setRightMargin(2);
        a.setTopMargin(3);
        a.setMousePointer(2);
        a.setEnabledState(false);
        CommandProperties store;
        a.saveProperties(store);

        Command b;
        b.loadProperties(store);
        QCOMPARE(b.BackColor(), colour::Bgr(0x123456));
        QCOMPARE(b.FocusColor(), colour::Bgr(0xABCDEF));
        QCOMPARE(b.ForeColor(), colour::Bgr(0x0000FF));
        QCOMPARE(b.LightColor(), colour::Bgr(0xEEEEEE));
        QCOMPARE(b.UseLightColor(), false);
        QCOMPARE(b.BackStyle(), 2);
        QCOMPARE(b.Caption(), QStringLiteral("ابدأ"));
        QCOMPARE(b.Picture().toImage(), a.Picture().toImage());
        QCOMPARE(b.PictureAlignment(), int(Command::PictureRight));
        QCOMPARE(b.LeftMargin(), 1);
        QCOMPARE(b.RightMargin(), 2);
        QCOMPARE(b.TopMargin(), 3);
        QCOMPARE(b.MousePointer(), 2);
        // MousePointer 2 also sets the widget's cursor to a cross, so loading applies the pointer
        // and does not only store the number.
        QCOMPARE(b.cursor().shape(), Qt::CrossCursor);
        QCOMPARE(b.Enabled(), false);
        // The accessible name follows the loaded caption.
        QCOMPARE(b.accessibleName(), QStringLiteral("ابدأ"));

        // Saving the loaded button again gives the same names in the same order, so a load
        // followed by a save neither adds entries nor drops them.
        CommandProperties again;
        b.saveProperties(again);
        QCOMPARE(again.names(), store.names());
    }

    void loadingDoesNotDeriveTheFocusColour()
    {
        CommandProperties store;
        // BackColor is stored as a raw unsigned number with its default; loadProperties turns it
        // into a colour.
        store.write(QStringLiteral("BackColor"), 0x0000FFu, 0x8000000Fu);
        Command b;
        // The focus colour is set beforehand, so the check below shows that loading replaces it
        // with FocusColor's default when the store has no FocusColor.
        b.setFocusColor(colour::Bgr(0x111111));
        b.loadProperties(store);
        QCOMPARE(b.BackColor(), colour::Bgr(0x0000FF));
        QCOMPARE(b.FocusColor(), colour::Bgr(0x8000000F));  // its own default, not the back colour darkened
    }

    void loadingAnEmptyStoreGivesTheReadDefaults()
    {
        Command b;
        b.setCaption(QStringLiteral("x"));
        b.setForeColor(colour::Bgr(0x0000FF));
        b.setBackStyle(1);
        b.setEnabledState(false);
        // With an empty store, each property takes the default given to read and replaces the
        // values set above.
        b.loadProperties(CommandProperties());
        QCOMPARE(b.Caption(), QStringLiteral("Lumo"));
        QCOMPARE(b.ForeColor(), colour::Bgr(0x80000012));
        QCOMPARE(b.BackColor(), colour::Bgr(0x8000000F));
        QCOMPARE(b.BackStyle(), 0);
        QCOMPARE(b.Enabled(), true);
    }

    void fontFollowsTheHolderUnlessSaved()
    {
        // The holder is the button's parent, so the button inherits the holder's font while it has
        // none of its own.
        QWidget holder;
        QFont big = holder.font();
        big.setPointSize(big.pointSize() + 5);
        Command b(&holder);
        CommandProperties store;
        b.saveProperties(store);
        // An inherited font equals its default, so it is not saved. After loading, the button
        // keeps following the holder, as the later font change on the holder shows.
        QVERIFY(!store.contains(QStringLiteral("Font")));
        b.loadProperties(store);
        holder.setFont(big);
        QCOMPARE(b.font().pointSize(), big.pointSize());

        QFont own = big;
        own.setItalic(true);
        b.setFont(own);
        // Once the button has its own italic font, saving writes Font. Button c, loaded from that
        // store, is italic even though the holder's font is not.
        b.saveProperties(store);
        Command c(&holder);
        c.loadProperties(store);
        QVERIFY(c.font().italic());
    }
};

QORVEL_TEST(CommandPropertiesStoreTest)
QORVEL_TEST(CommandPersistenceTest)
#include "command_properties_test.moc"
