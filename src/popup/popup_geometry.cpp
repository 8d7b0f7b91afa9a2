/*
 * Computes the popup's start frame and each tick's change in twips; the caller passes the same
 * frame to growTick or shrinkTick until it returns Finished.
 */
#include "popup/popup_geometry.h"

#include "core/value_of.h"

#include <algorithm>

namespace popupgeometry {

SlideFrame placePopup(int screenWidth, int screenHeight, Corner corner, int popupWidth)
{
    SlideFrame frame;
    frame.height = 0;
    // The height is 0 here, so a bottom popup starts kBottomMargin above the screen's bottom.
    frame.top = corner.bottom ? screenHeight - frame.height - kBottomMargin : -kTopStartOffset;
    frame.left = corner.right ? screenWidth - popupWidth - kSideMargin : kSideMargin;
    return frame;
}

int effectiveStep(double stored)
{
    if (!(stored >= 1))  // also catches NaN
        return kFallbackStep;
    return int(roundHalfEven(std::min(stored, double(kLargestStep))));
}

int fullHeight(int step)
{
    step = std::max(step, 1);
    // Rounds kFullHeight up to a multiple of the step: a step of 100 gives 2800.
    return (kFullHeight + step - 1) / step * step;
}

Tick growTick(SlideFrame& frame, int step, bool bottom)
{
    if (frame.height >= kFullHeight)
        return Tick::Finished;
    frame.height += step;
    frame.top += bottom ? -step : step;
    return Tick::Moved;
}

Tick shrinkTick(SlideFrame& frame, int step)
{
    if (frame.height <= kWithdrawnHeight) {
        frame.height = 0;
        return Tick::Finished;
    }
    frame.height -= step;
    frame.top += step;
    return Tick::Moved;
}

}  // namespace popupgeometry
