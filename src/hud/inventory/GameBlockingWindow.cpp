#include "hud/inventory/GameBlockingWindow.h"

#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/TutorialWindow.h"
#include "hud/relics/RelicUI.h"
#include "world/map/MapPreviewOpenClose.h"
#include "world/scenarios/TextScenarioInteractions.h"

namespace NubbinUI::GameBlockingWindow {

using Map::MinimapView::MapPreviewOpenClose;
using Scenarios::TextScenarioInteractions;
using Tutorial::TutorialWindow;

bool windowOpen() {
    return InventoryViewController::isOpen || MapPreviewOpenClose::isOpen || TextScenarioInteractions::isOpen ||
           TutorialWindow::isOpen || RelicUI::browsing;
}

bool wasOpenThisFrame() {
    return InventoryViewController::wasOpenThisFrame || MapPreviewOpenClose::wasOpenThisFrame ||
           TextScenarioInteractions::isOpen || TutorialWindow::wasOpenThisFrame || RelicUI::wasBrowsingThisFrame;
}

}  // namespace NubbinUI::GameBlockingWindow
