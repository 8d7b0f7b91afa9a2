#pragma once
// Where the reminder popup stands and how it slides: placement at a screen corner and the grow and shrink
// ticks, all in twips and free of widgets.

#include <QString>

namespace popupgeometry {

inline constexpr int kWidth = 3495;           // the popup's width, never changed
inline constexpr int kFullHeight = 2710;      // a grow tick that finds this height or more ends the grow
inline constexpr int kWithdrawnHeight = 200;  // a shrink tick that finds this height or less ends the shrink
inline constexpr int kBottomMargin = 500;     // between the popup's lower edge and the screen's bottom
inline constexpr int kSideMargin = 100;       // between the popup and the screen's left or right edge
inline constexpr int kTopStartOffset = 2600;  // how far above the screen a top-corner popup starts
inline constexpr int kTickMs = 5;             // interval of both animation timers
inline constexpr int kFallbackStep = 100;     // the step taken when a stored step is below 1
inline constexpr int kLargestStep = 32767;    // keeps junk steps from overflowing the arithmetic

// The corner the popup comes out of.
struct Corner {
    bool bottom = false;
    bool right = false;

    // The sides are kept as texts: "True" names the bottom (right) edge, anything else the top (left) edge.
    static Corner fromTexts(const QString& vertical, const QString& horizontal)
    {
        return {vertical == QLatin1String("True"), horizontal == QLatin1String("True")};
    }
};

// The popup's place and height in twips.
struct SlideFrame {
    int left = 0;
    int top = 0;
    int height = 0;

    int bottomEdge() const { return top + height; }
    bool operator==(const SlideFrame&) const = default;
};

enum class Tick {
    Moved,     // the height changed
    Finished,  // the grow (or shrink) is over; the popup did not move
};

// The start of a reminder: height 0 at the corner of a screen of the given size.
SlideFrame placePopup(int screenWidth, int screenHeight, Corner corner, int popupWidth = kWidth);

// The step in twips per tick for a stored step: whole twips; below 1 it is taken as kFallbackStep, so the
// popup always reaches its full height and always withdraws.
int effectiveStep(double stored);

// The height a grow by `step` ends at: the first multiple of the step that reaches kFullHeight.
int fullHeight(int step);

// One tick of the grow timer: Finished when the height already reached kFullHeight; otherwise the height
// grows by `step` and the popup rises (bottom corners) or comes down (top corners) by the same amount.
Tick growTick(SlideFrame& frame, int step, bool bottom);

// One tick of the shrink timer: Finished (height set to 0) when the height is kWithdrawnHeight or less;
// otherwise the height shrinks by `step` and the top moves down, keeping the lower edge where it is.
Tick shrinkTick(SlideFrame& frame, int step);

}  // namespace popupgeometry
