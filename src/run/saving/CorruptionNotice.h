#pragma once

#include "platform/core/Ref.h"

class ModalPanel;

namespace Saving {

/// Tells the player, once, of all that went wrong with the files since the last notice: a save or the settings that
/// were damaged or that the system refused to read, or a stretch of saves that could not be written. One panel says it
/// all, as it does for settings that could not be written; without a panel it goes to the log, and waits for the next
/// screen that has one.
void ShowSaveNotices(Ref<ModalPanel> panel);

}  // namespace Saving
