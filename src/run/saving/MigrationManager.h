#pragma once

#include "platform/storage/Version.h"

/// Brings the saves of an earlier version up to date.
namespace Saving::MigrationManager {

/// Runs, oldest first, the migrations of that version and of all later ones. It writes no file.
void CheckAndRunMigrations(Version from);

}  // namespace Saving::MigrationManager
