#pragma once

#include "platform/core/Ref.h"

class ModalPanel;

namespace Saving {

/// Tells the player, once, that a save could not be read. Without a panel it goes to the log.
void ShowCorruptionNotice(Ref<ModalPanel> panel);
/// Tells the player, once for each stretch of failed writes, that the game could not be saved.
void ShowSaveFailureNotice(Ref<ModalPanel> panel);

}  // namespace Saving
