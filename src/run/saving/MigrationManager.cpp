/*
 * Walks a table of versioned steps and runs the ones whose version is not below the given one. A
 * step changes the BASE records in memory only, so its effect lasts once the profile is next
 * written.
 */
#include "run/saving/MigrationManager.h"

#include "run/saving/SaveObjectData.h"

namespace Saving::MigrationManager {
namespace {

using ToolBox::Serialization::DataSerializer;

/// Before 1.0 the run had no file of its own.
void DeleteRunDataFromBaseFile() {
    Log::Info("Fetching run data in base file for deletion...");
    const auto count = std::erase_if(DataSerializer::GetData(DataSerializer::SaveType::BASE),
                                     [](const auto& entry) { return entry.second->DeleteOnLose(); });
    Log::Info("Deleted {} objects from the base save file!", count);
}

struct Migration {
    Version version;
    const char* name;
    void (*run)();
};

// The loop follows the order of this table, so a new step goes after the older ones.
constexpr Migration MIGRATIONS[] = {{{1, 0}, "DeleteRunDataFromBaseFile", DeleteRunDataFromBaseFile}};

}  // namespace

void CheckAndRunMigrations(Version from) {
    for (const Migration& migration : MIGRATIONS) {
        // The step of the same version still runs: from 1.0 the 1.0 step is taken, from 1.1 it is
        // passed over.
        if (migration.version < from) continue;
        Log::Info("Found migration {} for version {}", migration.name, migration.version.ToString());
        migration.run();
    }
}

}  // namespace Saving::MigrationManager
