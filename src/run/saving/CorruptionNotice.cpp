#include "run/saving/CorruptionNotice.h"

#include "hud/pause/ModalPanel.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "run/saving/DataSerializer.h"

namespace {

using ToolBox::Serialization::DataSerializer;
using State = StoredFile::State;
using Fault = StoredFile::Fault;

/// One thing that the player has not been told yet: a term, what stands in its text, and the folder of the file that
/// it speaks of, if any, which the panel says once for all.
struct Notice {
    std::string term;
    ParameterValues parameters;
    std::string folder;

    bool operator==(const Notice&) const = default;
};

/// The log's line for the notice of a damaged save, when no panel can show it, and then the file and its copy.
constexpr const char* SAVE_SET_ASIDE_LINE =
    "Save data was corrupted. The previous save data was backed up and a new save file will be created: {} is kept as "
    "{}";

/// The term that tells what became of a save, or nothing when there is nothing to tell.
const char* SaveTermOf(const StoredFile& file) {
    switch (file.GetState()) {
        case State::REFUSED: return "Menu/save_data_not_read";
        case State::SET_ASIDE:
            if (file.GetFault() == Fault::LATER_VERSION) return "Menu/save_data_later";
            return file.GetFault() == Fault::UNUSABLE ? "Menu/save_data_unusable" : "Menu/save_data_corrupted";
        case State::LEFT_IN_PLACE:
            if (file.GetFault() == Fault::LATER_VERSION) {
                return file.CarriesJointSave() ? "Menu/save_data_later_unfinished" : "Menu/save_data_later_uncopied";
            }
            // A move that failed is tried again at each save; a copy that failed waits for the next launch.
            return file.IsLeftForNextLaunch() ? "Menu/save_data_uncopied" : "Menu/save_data_unreadable";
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

/// Where a file lies and where its copy is kept, beside it.
Notice NoticeOf(const char* term, const StoredFile& file) {
    return {term,
            {{"NAME", file.Path().filename().string()}, {"COPY", file.Aside().filename().string()}},
            Shown(file.Path().parent_path())};
}

/// A player with no home folder has nowhere to keep the files, which are then known by their names alone.
bool HasNoFolder(const StoredFile& file) { return !file.Path().has_parent_path(); }

/// Whether the run is left to the later version whose joint save it carries: its notice tells of the profile too.
bool IsRunLeftToLaterVersion() {
    const StoredFile& run = DataSerializer::File(DataSerializer::SaveType::RUN);
    return run.IsLeftForNextLaunch() && run.CarriesJointSave();
}

/// Each thing that the player has not heard of the saves and the settings, read off what this launch knows of them.
/// A write that failed is told as what it was: one that the disk refused, which the game tries again; one that was
/// never tried, over a file left for the next launch, which that file's own notice says when it is told with it; or
/// one in no folder at all, which nothing this launch can save.
std::vector<Notice> Untold() {
    std::vector<Notice> untold;
    const auto add = [&untold](Notice notice) {
        if (std::ranges::find(untold, notice) == untold.end()) untold.push_back(std::move(notice));
    };
    bool hasFailedWrite = false;
    bool hasNoFolder = false;
    struct Save {
        DataSerializer::SaveType type;
        const char* name;
        const char* heldBack;
    };
    for (const auto& [type, name, heldBack] :
         {Save{DataSerializer::SaveType::RUN, "Menu/saved_run", "Menu/save_run_held_back"},
          Save{DataSerializer::SaveType::BASE, "Menu/saved_profile", "Menu/save_profile_held_back"}}) {
        const StoredFile& file = DataSerializer::File(type);
        const char* term = file.IsStateUntold() ? SaveTermOf(file) : nullptr;
        if (term) {
            Notice notice = NoticeOf(term, file);
            notice.parameters["FILE"] = Strings::Translate(name);
            add(std::move(notice));
        }
        if (!file.IsWriteFailureUntold()) continue;
        if (HasNoFolder(file)) {
            hasNoFolder = true;
        } else if (!file.IsLeftForNextLaunch()) {
            hasFailedWrite = true;
        } else if (!term && !(type == DataSerializer::SaveType::BASE && IsRunLeftToLaterVersion())) {
            add(NoticeOf(heldBack, file));
        }
    }
    // A joint save that fails is told whatever was told before it; one that a profile left for the next launch held
    // back is told as that, by the profile's own notice when the panel has it, and one in no folder as what nothing
    // this launch can save.
    if (DataSerializer::HasUntoldJointSaveFailure()) {
        const StoredFile& profile = DataSerializer::File(DataSerializer::SaveType::BASE);
        if (HasNoFolder(profile)) {
            hasNoFolder = true;
        } else if (!profile.IsLeftForNextLaunch()) {
            hasFailedWrite = true;
        } else if (!IsRunLeftToLaterVersion()) {
            if (!(profile.IsStateUntold() && SaveTermOf(profile))) {
                add(NoticeOf("Menu/save_profile_held_back", profile));
            }
            // The run file waits for the save of both, so no journey is saved either, which the profile's words do not
            // say.
            const StoredFile& run = DataSerializer::File(DataSerializer::SaveType::RUN);
            if (run.CarriesJointSave()) add(NoticeOf("Menu/save_journey_held_back", run));
        }
    }
    const StoredFile* settings = Preferences::File();
    if (const char* term = settings && settings->IsStateUntold() ? SettingsTermOf(*settings) : nullptr) {
        add(NoticeOf(term, *settings));
    }
    const bool hasFailedSettings = settings && settings->IsWriteFailureUntold();
    hasNoFolder |= hasFailedSettings && HasNoFolder(*settings);
    if (hasNoFolder) {
        add({"Menu/saves_no_folder", {}, {}});
    } else {
        if (hasFailedWrite) add({"Menu/save_failed", {}, {}});
        if (hasFailedSettings) add({"Menu/settings_not_saved", {}, {}});
    }
    return untold;
}

/// Where the files of the notices lie, when they all lie in one folder; otherwise nothing, and each says its own.
std::optional<std::string> SharedFolder(const std::vector<Notice>& notices) {
    std::optional<std::string> shared;
    for (const Notice& notice : notices) {
        if (notice.folder.empty()) continue;
        if (shared && *shared != notice.folder) return std::nullopt;
        shared = notice.folder;
    }
    return shared;
}

std::string FolderLine(const std::string& folder, std::string_view language) {
    return Strings::TranslateInto(language, "Menu/saves_folder", {{"FOLDER", folder}});
}

/// The notice with the folder of its file, as one line of the log says it.
std::string Logged(const Notice& notice) {
    std::string line = Strings::TranslateInto(Strings::ENGLISH, notice.term, notice.parameters);
    return notice.folder.empty() ? line : line + " " + FolderLine(notice.folder, Strings::ENGLISH);
}

}  // namespace

void Saving::ShowSaveNotices(Ref<ModalPanel> panel) {
    const std::vector<Notice> untold = Untold();
    if (untold.empty()) return;
    if (!panel) {
        // Still untold: the next screen with a panel says it.
        for (const Notice& notice : untold) {
            if (notice.term == "Menu/save_data_corrupted") {
                const Files::Path folder = notice.folder;
                Log::Warning(SAVE_SET_ASIDE_LINE, (folder / notice.parameters.at("NAME")).string(),
                             (folder / notice.parameters.at("COPY")).string());
            } else {
                Log::Warning("There is no panel to say so: {}", Logged(notice));
            }
        }
        return;
    }
    const std::optional<std::string> folder = SharedFolder(untold);
    std::string text;
    for (const Notice& notice : untold) {
        text += (text.empty() ? "" : "\n\n") + Strings::Translate(notice.term, notice.parameters);
        if (!folder && !notice.folder.empty()) text += " " + FolderLine(notice.folder, Strings::CurrentLanguage());
    }
    if (folder) text += "\n\n" + FolderLine(*folder, Strings::CurrentLanguage());
    DataSerializer::MarkTold();
    Preferences::MarkTold();
    panel->Notify(text);
}
