#pragma once

/// Keeps the libraries that the graphics driver has loaded in memory until the program ends, in builds checked for
/// leaks. Drivers keep some memory until the end and unload themselves when the window closes; the leak checker then
/// cannot tell whose memory it was, and so cannot leave it out. Elsewhere this does nothing.
void PinGraphicsDriverLibraries();
