#pragma once

struct SDL_Texture;

/// Draws everything that shows into `target`, or into the window when that is null, and gives the number of draw
/// calls. Private to the drawing code.
int DrawScene(SDL_Texture* target);
