#pragma once

/// Who hears a contact on the board first. The order decides rules: the orb must see a bomb's new count, and a peg as
/// it was before it popped.
namespace ContactOrder {

constexpr int BOMB = -1;
/// Also the orb's abilities, which need not say so.
constexpr int ORB = 0;
constexpr int PEG = 1;
/// An ability that puts the peg back up.
constexpr int PEG_RESETTER = 2;

}  // namespace ContactOrder
