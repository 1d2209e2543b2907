#pragma once

namespace NubbinUI {

/// The standard sound that a button's click asks for.
enum class ButtonSfx { Click, Confirm, Back, Open, Close };

}  // namespace NubbinUI
