#pragma once

#include "platform/core/Math.h"

class RectTransform;

/// What the different kinds of tooltip share.
namespace NubbinUI::TooltipUtils {

/// The name of anything that is still locked.
inline constexpr const char* UNKNOWN_NAME = "???";

std::string TranslateOr(std::string_view term, std::string_view fallbackTerm);

/// Puts a box beside an icon and keeps it inside its canvas, to whose top left corner it is anchored. Along each axis,
/// an `anchorPoint` below 0.5 asks for the low side, and one above 0.5 for the high side.
void PlaceBesideIcon(RectTransform& box, const RectTransform& icon, Vec2 anchorPoint);

}  // namespace NubbinUI::TooltipUtils
