/*
 * Decides on each activation whether to stay visible and announce the next level, or to hide its
 * own object.
 */
#include "frontend/menu/DedoruzurWinText.h"

#include "platform/text/TextParameters.h"
#include "platform/ui/Button.h"
#include "run/achievements/AchievementManager.h"
#include "run/ladder/DedoruzurManager.h"

namespace NubbinUI {

void DedoruzurWinText::Describe(Fields<DedoruzurWinText>& fields) {
    fields.Add("dedoruzurManager", &DedoruzurWinText::dedoruzurManager)
        .Add("restartButton", &DedoruzurWinText::restartButton);
}
REGISTER_TYPE(DedoruzurWinText);

void DedoruzurWinText::OnActivated() {
    const bool hasOpenedLevel = Nubbin::Achievements::AchievementManager::AchievementsOn &&
                                dedoruzurManager->DedoruzurVictoryThisRun() && !dedoruzurManager->AtMaxDedoruzurLevel();
    if (!hasOpenedLevel) return Object().SetActive(false);
    // A win at level 4 announces 5. The check for the top level above keeps the number from
    // running past the end of the ladder.
    Get<TextParameters>()->Set("DEDORUZUR_LEVEL", dedoruzurManager->currentDedoruzurLevel + 1);
    restartButton->Object().SetActive(false);
}

}  // namespace NubbinUI
