#include "run/saving/CorruptionNotice.h"

#include "hud/pause/ModalPanel.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "run/saving/DataSerializer.h"
#include "run/saving/SaveManager.h"

namespace {

/// Something the player has not been told yet: the term on the panel, and the line in the log without one.
struct Notice {
    const char* term;
    const char* logLine;
};

constexpr Notice SAVE_SET_ASIDE{
    "Menu/save_data_corrupted",
    "Save data was corrupted. The previous save data was backed up and a new save file will be created."};
constexpr Notice SAVE_LEFT_IN_PLACE{
    "Menu/save_data_unreadable",
    "Save data was corrupted and could not be moved aside. It is left as it is, and not written over."};
constexpr Notice SAVE_NOT_READ{
    "Menu/save_data_not_read",
    "Save data could not be read this time. It is left as it is, not written over, and read again at the next launch."};
constexpr Notice SETTINGS_SET_ASIDE{"Menu/settings_corrupted",
                                    "The settings could not be read. They were set aside, and the defaults apply."};
constexpr Notice SETTINGS_LEFT_IN_PLACE{
    "Menu/settings_unreadable",
    "The settings could not be read, nor moved aside. They are left as they are, and the defaults apply."};
constexpr Notice SETTINGS_NOT_READ{
    "Menu/settings_not_read",
    "The settings could not be read this time. The defaults apply, and the file is read again at the next launch."};
constexpr Notice SAVE_FAILED{"Menu/save_failed", "The game could not be saved, and there is no panel to say so."};
constexpr Notice SETTINGS_NOT_SAVED{"Menu/settings_not_saved",
                                    "The settings could not be saved, and there is no panel to say so."};

std::vector<Notice> Untold() {
    const auto detector = SaveManager::SaveFileCorruptionDetector::Instance();
    std::vector<Notice> untold;
    if (std::exchange(detector->SaveFileHasBeenCorrupted, false)) {
        // Only a file that was really moved may be said to be set aside.
        untold.push_back(std::exchange(detector->DamagedSaveLeftInPlace, false) ? SAVE_LEFT_IN_PLACE : SAVE_SET_ASIDE);
    }
    if (std::exchange(detector->SaveFileCouldNotBeRead, false)) untold.push_back(SAVE_NOT_READ);
    if (std::exchange(detector->SettingsHaveBeenDamaged, false)) {
        untold.push_back(std::exchange(detector->DamagedSettingsLeftInPlace, false) ? SETTINGS_LEFT_IN_PLACE
                                                                                    : SETTINGS_SET_ASIDE);
    }
    if (std::exchange(detector->SettingsCouldNotBeRead, false)) untold.push_back(SETTINGS_NOT_READ);
    if (ToolBox::Serialization::DataSerializer::TakeUntoldWriteFailure()) untold.push_back(SAVE_FAILED);
    if (Preferences::TakeUntoldWriteFailure()) untold.push_back(SETTINGS_NOT_SAVED);
    return untold;
}

/// What a screen without a panel could not tell: it waits for the next screen that has one.
auto& waiting = ClassWide<std::vector<Notice>>();

}  // namespace

void Saving::ShowSaveNotices(Ref<ModalPanel> panel) {
    for (const Notice& notice : Untold()) {
        if (!panel) Log::Warning("{}", notice.logLine);
        if (std::ranges::find(waiting, notice.term, &Notice::term) == waiting.end()) waiting.push_back(notice);
    }
    if (!panel || waiting.empty()) return;
    std::string text;
    for (const Notice& notice : std::exchange(waiting, {})) {
        text += (text.empty() ? "" : "\n\n") + Strings::Translate(notice.term);
    }
    panel->Notify(text);
}
