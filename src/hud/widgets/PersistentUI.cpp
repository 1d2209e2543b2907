/*
 * Keeps one object per tag alive across scenes; later ones destroy themselves.
 */
#include "hud/widgets/PersistentUI.h"

REGISTER_TYPE(PersistentUI);

void PersistentUI::OnCreated() {
    if (Scenes::FindAllWithTag(Object().Tag()).size() > 1) return Object().Destroy();
    Object().KeepAcrossScenes();
}
