#pragma once

/// What happens once when the program starts: the saves and the settings are read and the first scene is asked for.
void LaunchGame();
