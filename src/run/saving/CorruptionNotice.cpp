#include "run/saving/CorruptionNotice.h"

#include "hud/pause/ModalPanel.h"
#include "platform/text/Strings.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/SaveManager.h"

void Saving::ShowCorruptionNotice(Ref<ModalPanel> panel) {
    const auto detector = SaveManager::SaveFileCorruptionDetector::Instance();
    if (!std::exchange(detector->SaveFileHasBeenCorrupted, false)) return;
    // Only a file that was really moved may be said to be set aside.
    const bool isLeftInPlace = std::exchange(detector->DamagedSaveLeftInPlace, false);
    if (panel) {
        panel->Notify(Strings::Translate(isLeftInPlace ? "Menu/save_data_unreadable" : "Menu/save_data_corrupted"));
    } else if (isLeftInPlace) {
        Log::Warning(
            "Save data was corrupted and could not be moved aside. It is left as it is, and not written over.");
    } else {
        Log::Warning(
            "Save data was corrupted. The previous save data was backed up and a new save file will be created.");
    }
}

void Saving::ShowSaveFailureNotice(Ref<ModalPanel> panel) {
    if (!ToolBox::Serialization::DataSerializer::TakeUntoldWriteFailure()) return;
    if (panel) {
        panel->Notify(Strings::Translate("Menu/save_failed"));
    } else {
        Log::Warning("The game could not be saved, and there is no panel to say so.");
    }
}
