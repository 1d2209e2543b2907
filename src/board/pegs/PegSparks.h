#pragma once

#include <map>

#include "board/pegs/Peg.h"

class ParticleEmitter;

/// Throws sparks from each peg that is activated. A few emitters serve the whole board.
class PegSparks : public Component {
public:
    static void Describe(Fields<PegSparks>& fields);

private:
    void OnActivated() override;
    void Spark(Peg::PegType type, Ref<Peg> peg) const;

    /// For each kind of peg, the emitters that throw their burst.
    std::map<Peg::PegType, std::vector<Ref<ParticleEmitter>>> _emitters;
};
