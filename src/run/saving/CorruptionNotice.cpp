#include "run/saving/CorruptionNotice.h"

#include "hud/pause/ModalPanel.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "run/saving/DataSerializer.h"

namespace {

using ToolBox::Serialization::DataSerializer;
using State = StoredFile::State;
using Fault = StoredFile::Fault;

/// One thing that the player has not been told yet: a term, and what stands in its text.
struct Notice {
    std::string term;
    ParameterValues parameters;

    bool operator==(const Notice&) const = default;
};

/// The log's line for the notice of a damaged save, when no panel can show it.
constexpr const char* SAVE_SET_ASIDE_LINE =
    "Save data was corrupted. The previous save data was backed up and a new save file will be created.";

/// The term that tells what became of a save, or nothing when there is nothing to tell.
const char* SaveTermOf(const StoredFile& file) {
    switch (file.GetState()) {
        case State::REFUSED: return "Menu/save_data_not_read";
        case State::SET_ASIDE:
            if (file.GetFault() == Fault::LATER_VERSION) return "Menu/save_data_later";
            return file.GetFault() == Fault::UNUSABLE ? "Menu/save_data_unusable" : "Menu/save_data_corrupted";
        case State::LEFT_IN_PLACE:
            if (file.GetFault() != Fault::LATER_VERSION) return "Menu/save_data_unreadable";
            return file.CarriesJointSave() ? "Menu/save_data_later_unfinished" : "Menu/save_data_later_uncopied";
        default: return nullptr;
    }
}

const char* SettingsTermOf(const StoredFile& file) {
    switch (file.GetState()) {
        case State::REFUSED: return "Menu/settings_not_read";
        case State::SET_ASIDE: return "Menu/settings_corrupted";
        case State::LEFT_IN_PLACE: return "Menu/settings_unreadable";
        default: return nullptr;
    }
}

/// The folder as the player knows it, with the home folder as "~".
std::string Shown(const Files::Path& folder) {
    const char* home = std::getenv("HOME");
    const std::string path = folder.string();
    if (!home || *home != '/') return path;
    const std::string prefix = std::filesystem::path(home).lexically_normal().string();
    if (path == prefix) return "~";
    return path.starts_with(prefix + "/") ? "~" + path.substr(prefix.size()) : path;
}

/// Where the file lies and where its copy is kept: the copy lies beside it.
ParameterValues PlacesOf(const StoredFile& file) {
    return {{"NAME", file.Path().filename().string()},
            {"COPY", file.Aside().filename().string()},
            {"FOLDER", Shown(file.Path().parent_path())}};
}

/// Each thing that the player has not heard of the saves and the settings, read off what this launch knows of them.
std::vector<Notice> Untold() {
    std::vector<Notice> untold;
    const auto add = [&untold](Notice notice) {
        if (std::ranges::find(untold, notice) == untold.end()) untold.push_back(std::move(notice));
    };
    bool hasFailedWrite = DataSerializer::HasUntoldJointSaveFailure();
    for (const auto& [type, name] : {std::pair{DataSerializer::SaveType::RUN, "Menu/saved_run"},
                                     std::pair{DataSerializer::SaveType::BASE, "Menu/saved_profile"}}) {
        const StoredFile& file = DataSerializer::File(type);
        const char* term = file.IsStateUntold() ? SaveTermOf(file) : nullptr;
        if (term) {
            ParameterValues parameters = PlacesOf(file);
            parameters["FILE"] = Strings::Translate(name);
            add({term, std::move(parameters)});
        }
        hasFailedWrite |= file.IsWriteFailureUntold();
    }
    if (const StoredFile* settings = Preferences::File()) {
        if (const char* term = settings->IsStateUntold() ? SettingsTermOf(*settings) : nullptr) {
            add({term, PlacesOf(*settings)});
        }
    }
    if (hasFailedWrite) add({"Menu/save_failed", {}});
    if (const StoredFile* settings = Preferences::File(); settings && settings->IsWriteFailureUntold()) {
        add({"Menu/settings_not_saved", {}});
    }
    return untold;
}

}  // namespace

void Saving::ShowSaveNotices(Ref<ModalPanel> panel) {
    const std::vector<Notice> untold = Untold();
    if (untold.empty()) return;
    if (!panel) {
        // Still untold: the next screen with a panel says it.
        for (const Notice& notice : untold) {
            const bool isDamage = notice.term == "Menu/save_data_corrupted";
            if (isDamage) {
                Log::Warning("{}", SAVE_SET_ASIDE_LINE);
            } else {
                Log::Warning("There is no panel to say so: {}",
                             Strings::TranslateInto(Strings::ENGLISH, notice.term, notice.parameters));
            }
        }
        return;
    }
    std::string text;
    for (const Notice& notice : untold) {
        text += (text.empty() ? "" : "\n\n") + Strings::Translate(notice.term, notice.parameters);
    }
    DataSerializer::MarkTold();
    Preferences::MarkTold();
    panel->Notify(text);
}
