/*
 * Copies the selected character's text keys and relic icon into the panel, once on activation and
 * again at each change of selection.
 */
#include "frontend/menu/UpdateCharacterInfo.h"

#include "frontend/menu/CharacterSelectController.h"
#include "frontend/menu/SelectableCharacter.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace NubbinUI::MainMenu {

void UpdateCharacterInfo::Describe(Fields<UpdateCharacterInfo>& fields) {
    fields.Add("classNameText", &UpdateCharacterInfo::classNameText)
        .Add("classDescriptionText", &UpdateCharacterInfo::classDescriptionText)
        .Add("classRelicNameText", &UpdateCharacterInfo::classRelicNameText)
        .Add("classRelicDescriptonText", &UpdateCharacterInfo::classRelicDescriptonText)
        .Add("classRelicIcon", &UpdateCharacterInfo::classRelicIcon)
        .Add("characterSelectController", &UpdateCharacterInfo::characterSelectController);
}
REGISTER_TYPE(UpdateCharacterInfo);

void UpdateCharacterInfo::OnActivated() {
    Listen(characterSelectController->OnSelectedClassChanged, &UpdateCharacterInfo::UpdateInfo);
    // The event tells only of changes, so the current selection is fetched here, or the panel
    // would keep its old content until the next change.
    UpdateInfo(characterSelectController->currentlySelectedInstance);
}

void UpdateCharacterInfo::UpdateInfo(Ref<SelectableCharacter> character) {
    // With no character selected, the panel keeps what it last showed.
    if (!character) return;
    // Hands over keys, not finished text, so the character needs to hold no wording itself.
    classNameText->SetTerm(character->classNameLocKey.key);
    classDescriptionText->SetTerm(character->classDescriptionLocKey.key);
    classRelicNameText->SetTerm(character->classRelicNameLocKey.key);
    classRelicDescriptonText->SetTerm(character->classRelicDescriptionLocKey.key);
    classRelicIcon->sprite = character->classRelicIcon;
}

}  // namespace NubbinUI::MainMenu
