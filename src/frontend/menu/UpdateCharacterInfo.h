#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

namespace NubbinUI::MainMenu {

class CharacterSelectController;
class SelectableCharacter;

/// The panel that tells of the selected class and its relic.
class UpdateCharacterInfo : public Component {
public:
    static void Describe(Fields<UpdateCharacterInfo>& fields);

    void UpdateInfo(Ref<SelectableCharacter> character);

    Ref<Text> classNameText, classDescriptionText, classRelicNameText, classRelicDescriptonText;
    Ref<Image> classRelicIcon;
    Ref<CharacterSelectController> characterSelectController;

private:
    void OnActivated() override;
};

}  // namespace NubbinUI::MainMenu
