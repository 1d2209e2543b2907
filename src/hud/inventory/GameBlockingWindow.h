#pragma once

/// Whether a window lies over the game: the deck view, the map preview, a scenario's relic offer or a tutorial. The
/// relic bar counts as one while the keys or the pad walk it.
namespace NubbinUI::GameBlockingWindow {

bool windowOpen();
/// Also true in the frame in which one closes, so that the press that closed it does not act on the board as well.
bool wasOpenThisFrame();

}  // namespace NubbinUI::GameBlockingWindow
