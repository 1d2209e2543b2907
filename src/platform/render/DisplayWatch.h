#pragma once

/// Ends the game at once, with one line that says why, when the connection to its X display breaks: a user who
/// logs out, a display server that dies. Left to itself, the display's library would call `exit`, and whatever ran
/// then and touched the window would wait on the dead connection for ever. Elsewhere this does nothing.
void EndGameIfDisplayCloses();
