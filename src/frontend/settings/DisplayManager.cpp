/*
 * Polls the resolution and raises a static event on activation and when it has changed.
 */
#include "frontend/settings/DisplayManager.h"

REGISTER_TYPE(DisplayManager);

void DisplayManager::OnUpdate() {
    if (Screen::CurrentResolution() != _currentResolution) NoteDisplay();
}

void DisplayManager::NoteDisplay() {
    _currentResolution = Screen::CurrentResolution();
    OnDisplayChanged();
}
