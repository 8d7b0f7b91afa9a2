/*
 * Runs the popupgeometry arithmetic on a 15360 × 11520 twip screen. SlideRun places the popup,
 * calls growTick until it reports Finished, then calls shrinkTick until Finished, and keeps the
 * frames a user would see. The table compares those frames for each corner and step size. Further
 * tests pin down single ticks, the full height for a given step, how a stored step becomes an
 * effective one, and how the corner is read from two texts.
 */
#include "popup/popup_geometry.h"
#include "support/test_main.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace popupgeometry;

// Runs a whole reminder through the arithmetic and keeps what a user would see of it.
struct SlideRun {
    SlideFrame start;
    int growTicks = 0;
    SlideFrame full;
    int shrinkTicks = 0;
    int withdrawnTop = 0;  // the top just before the height becomes 0
    // Stays true only if every moving grow tick kept bottomEdge() at its starting value.
    bool lowerEdgeFixedWhileGrowing = true;
    bool lowerEdgeFixedWhileShrinking = true;
    SlideFrame end;

    // g and s are the grow and shrink steps, passed unchanged to every growTick and shrinkTick.
    static SlideRun of(int screenWidth, int screenHeight, Corner corner, int g, int s)
    {
        SlideRun run;
        SlideFrame f = placePopup(screenWidth, screenHeight, corner);
        run.start = f;
        const int lowerAtStart = f.bottomEdge();
        while (growTick(f, g, corner.bottom) == Tick::Moved) {
            ++run.growTicks;
            run.lowerEdgeFixedWhileGrowing &= f.bottomEdge() == lowerAtStart;
            if (run.growTicks > 10000)
                break;  // a grow that never ends shows as a wrong tick count
        }
        run.full = f;
        const int lowerWhenFull = f.bottomEdge();
        while (true) {
            // Saved before the call, so withdrawnTop holds the last visible top even if the
            // finishing tick moves it.
            const int topBefore = f.top;
            // The finishing tick is neither counted nor checked for the lower edge.
            if (shrinkTick(f, s) == Tick::Finished) {
                run.withdrawnTop = topBefore;
                break;
            }
            ++run.shrinkTicks;
            run.lowerEdgeFixedWhileShrinking &= f.bottomEdge() == lowerWhenFull;
            // The same cap as for growing, so a shrink that never finishes fails on shrinkTicks
            // instead of hanging.
            if (run.shrinkTicks > 10000)
                break;
        }
        run.end = f;
        return run;
    }
};

class PopupGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void reminderSlide_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("left");
        // Starting tops are 11520 − 500 = 11020 for a bottom corner and −2600 for a top corner,
        // with the height still 0.
        QTest::addColumn<int>("startTop");
        QTest::addColumn<int>("growTicks");
        QTest::addColumn<int>("fullHeight");
        // For a bottom corner fullTop is startTop minus the full height, e.g. 11020 − 2800 = 8220;
        // for a top corner it is −2600 plus the full height, e.g. 200, because that frame slides
        // down as it grows.
        QTest::addColumn<int>("fullTop");
        QTest::addColumn<int>("shrinkTicks");
        // withdrawnTop is the lower edge minus the last height before the finishing tick. For g =
        // s = 100 the shrink makes 26 moves, from 2800 down to 200, so 11020 − 200 = 10820; for g
        // = 20 the full height of 2720 ends at 120, giving 10900.
        QTest::addColumn<int>("withdrawnTop");

        // A screen of 15360 × 11520 twips (1024 × 768 pixels).
        QTest::newRow("bottom-right g=s=100")
            << true << true << 100 << 100 << 11765 << 11020 << 28 << 2800 << 8220 << 26 << 10820;
        // A left corner sits 100 twips in from the edge, a right one at 15360 − 3495 − 100 =
        // 11765.
        QTest::newRow("top-left g=s=100")
            << false << false << 100 << 100 << 100 << -2600 << 28 << 2800 << 200 << 26 << 2800;
        QTest::newRow("top-right g=s=100")
            << false << true << 100 << 100 << 11765 << -2600 << 28 << 2800 << 200 << 26 << 2800;
        QTest::newRow("bottom-left g=s=100")
            << true << false << 100 << 100 << 100 << 11020 << 28 << 2800 << 8220 << 26 << 10820;
        // 136 × 20 = 2720, so the full height depends on g, and fullTop moves to 11020 − 2720 =
        // 8300.
        QTest::newRow("bottom-right g=20")
            << true << true << 20 << 100 << 11765 << 11020 << 136 << 2720 << 8300 << 26 << 10900;
        QTest::newRow("top-left g=20") << false << false << 20 << 100 << 100 << -2600 << 136 << 2720 << 120 << 26
                                       << 2720;
        QTest::newRow("top-left g=200 s=200")
            << false << false << 200 << 200 << 100 << -2600 << 14 << 2800 << 200 << 13 << 2800;
        QTest::newRow("bottom-right s=200")
            << true << true << 100 << 200 << 11765 << 11020 << 28 << 2800 << 8220 << 13 << 10820;
        // The shrink takes 126 steps of 20, from 2720 down to 200, so the withdrawn top is again
        // 10820.
        QTest::newRow("bottom-right g=40 s=20")
            << true << true << 40 << 20 << 11765 << 11020 << 68 << 2720 << 8300 << 126 << 10820;
    }
    void reminderSlide()
    {
        QFETCH(bool, bottom);
        QFETCH(bool, right);
        QFETCH(int, g);
        QFETCH(int, s);
        QFETCH(int, left);
        QFETCH(int, startTop);
        QFETCH(int, growTicks);
        QFETCH(int, fullHeight);
        QFETCH(int, fullTop);
        QFETCH(int, shrinkTicks);
        QFETCH(int, withdrawnTop);
        const SlideRun run = SlideRun::of(15360, 11520, Corner{bottom, right}, g, s);

        QCOMPARE(run.start.left, left);
        QCOMPARE(run.start.top, startTop);
        QCOMPARE(run.start.height, 0);
        QCOMPARE(run.growTicks, growTicks);
        QCOMPARE(run.full.height, fullHeight);
        QCOMPARE(run.full.top, fullTop);
        QCOMPARE(run.full.left, run.start.left);
        QCOMPARE(run.shrinkTicks, shrinkTicks);
        QCOMPARE(run.withdrawnTop, withdrawnTop);
        QCOMPARE(run.end.height, 0);
        // A bottom corner rises from a fixed lower edge; every corner collapses onto its lower edge.
        QCOMPARE(run.lowerEdgeFixedWhileGrowing, bottom);
        QVERIFY(run.lowerEdgeFixedWhileShrinking);
    }

    // For a top corner the lower edge goes from −2600 to 3000 (−2600 + 2800) while growing, and
    // the first shrink tick keeps it at 3000, so the shrinking frame's top moves down.
    void topCornerComesDownOverTheScreenEdge()
    {
        SlideFrame f = placePopup(15360, 11520, Corner{false, false});
        QCOMPARE(f.bottomEdge(), -2600);
        while (growTick(f, 100, false) == Tick::Moved) {
        }
        QCOMPARE(f.bottomEdge(), 3000);
        QVERIFY(shrinkTick(f, 100) == Tick::Moved);
        QCOMPARE(f.bottomEdge(), 3000);
    }

    // Reaching the full height is itself a Moved tick. Finished comes only on the next call and
    // leaves the frame unchanged, which is why growTicks never counts it.
    void stayBeginsOnTheTickAfterTheFullHeight()
    {
        SlideFrame f{0, 0, 2700};
        QVERIFY(growTick(f, 100, true) == Tick::Moved);
        QCOMPARE(f.height, 2800);
        const SlideFrame before = f;
        QVERIFY(growTick(f, 100, true) == Tick::Finished);
        QCOMPARE(f, before);  // the finishing tick moves nothing
    }

    // Each expected height is the first multiple of the step at or above 2710: 20 gives 2720, 271
    // gives 2710, 1 gives 2710 and 100 gives 2800, while 5000 is already above.
    void fullHeight_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("height");
        QTest::newRow("g = 20") << 20 << 2720;
        QTest::newRow("g = 40") << 40 << 2720;
        QTest::newRow("g = 100") << 100 << 2800;
        QTest::newRow("g = 200") << 200 << 2800;
        QTest::newRow("exact multiple") << 271 << 2710;
        QTest::newRow("g = 1") << 1 << 2710;
        QTest::newRow("larger than the threshold") << 5000 << 5000;
    }
    void fullHeight()
    {
        QFETCH(int, step);
        QFETCH(int, height);
        QCOMPARE(popupgeometry::fullHeight(step), height);
        // The height a real grow ends at.
        SlideFrame f;
        while (growTick(f, step, true) == Tick::Moved) {
        }
        QCOMPARE(f.height, height);
    }

    // Stored values below 1, including 0, negative numbers and NaN, become 100. Other values round
    // half to even, and huge ones are clamped to kLargestStep.
    void effectiveStep_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("step");
        QTest::newRow("ordinary") << 100.0 << 100;
        QTest::newRow("smallest setting") << 20.0 << 20;
        QTest::newRow("one") << 1.0 << 1;
        QTest::newRow("zero: the design shrink step") << 0.0 << 100;
        QTest::newRow("below one") << 0.6 << 100;
        QTest::newRow("negative") << -40.0 << 100;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 100;
        QTest::newRow("half rounds to even, down") << 50.5 << 50;
        QTest::newRow("half rounds to even, up") << 51.5 << 52;
        QTest::newRow("junk too large") << 1e15 << kLargestStep;
    }
    void effectiveStep()
    {
        QFETCH(double, stored);
        QTEST(popupgeometry::effectiveStep(stored), "step");
    }

    // effectiveStep(0) is 100, so the run matches the g = s = 100 rows, with 28 grow ticks and 26
    // shrink ticks.
    void stepZeroStillWithdraws()
    {
        const SlideRun run = SlideRun::of(15360, 11520, Corner{true, true}, popupgeometry::effectiveStep(0),
                                          popupgeometry::effectiveStep(0));
        QCOMPARE(run.growTicks, 28);
        QCOMPARE(run.shrinkTicks, 26);
        QCOMPARE(run.end.height, 0);
    }

    // Only the exact text "True" counts: "true", "1" and empty texts all give false, which means a
    // top and left corner.
    void cornerFromTexts_data()
    {
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<bool>("right");
        QTest::newRow("bottom-right") << "True"
                                      << "True" << true << true;
        QTest::newRow("top-right") << "False"
                                   << "True" << false << true;
        QTest::newRow("bottom-left") << "True"
                                     << "False" << true << false;
        QTest::newRow("design: empty") << ""
                                       << "" << false << false;
        QTest::newRow("compared as text") << "true"
                                          << "1" << false << false;
    }
    void cornerFromTexts()
    {
        QFETCH(QString, vertical);
        QFETCH(QString, horizontal);
        const Corner c = Corner::fromTexts(vertical, horizontal);
        QTEST(c.bottom, "bottom");
        QTEST(c.right, "right");
    }
};

QORVEL_TEST(PopupGeometryTest)
#include "popup_geometry_test.moc"
