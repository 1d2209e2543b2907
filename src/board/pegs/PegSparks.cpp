/*
 * Answers each peg activation by looking up the emitters for the peg's type and firing their
 * bursts at its centre; a type without an entry throws no sparks.
 */
#include "board/pegs/PegSparks.h"

#include "platform/render/ParticleEmitter.h"

void PegSparks::Describe(Fields<PegSparks>& fields) { fields.Add("_emitters", &PegSparks::_emitters); }
REGISTER_TYPE(PegSparks);

void PegSparks::OnActivated() { Listen(Peg::OnPegActivated, &PegSparks::Spark); }

void PegSparks::Spark(Peg::PegType type, Ref<Peg> peg) const {
    const auto emitters = _emitters.find(type);
    if (emitters == _emitters.end() || !peg) return;
    for (const auto& emitter : emitters->second) emitter->EmitAt(peg->GetCenterOfPeg(), emitter->burst);
}
