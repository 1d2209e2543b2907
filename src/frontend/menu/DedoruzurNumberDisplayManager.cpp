/*
 * Splits a level into tens and units and puts the matching digit sprites on two images.
 */
#include "frontend/menu/DedoruzurNumberDisplayManager.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

void DedoruzurNumberDisplayManager::Describe(Fields<DedoruzurNumberDisplayManager>& fields) {
    fields.Add("DigitOne", &DedoruzurNumberDisplayManager::DigitOne)
        .Add("DigitTwo", &DedoruzurNumberDisplayManager::DigitTwo)
        .Add("NumberSprites", &DedoruzurNumberDisplayManager::NumberSprites);
}
REGISTER_TYPE(DedoruzurNumberDisplayManager);

void DedoruzurNumberDisplayManager::UpdateDisplay(int level) {
    // The second % 10 keeps the index inside the ten sprites: 7 gives 0 and hides the tens digit,
    // 20 gives 2, 120 gives 2.
    const int tens = level / 10 % 10;
    DigitOne->SetActive(tens > 0);
    DigitOne->Get<Image>()->sprite = NumberSprites.at(tens);
    DigitTwo->Get<Image>()->sprite = NumberSprites.at(level % 10);
}
