/*
 * Starts and stops the particle emitter on this object, and asks the level selector for leave only
 * when starting.
 */
#include "frontend/menu/DedoruzurParticleToggle.h"

#include "frontend/menu/DedoruzurLevelSelector.h"
#include "platform/render/ParticleEmitter.h"

void DedoruzurParticleToggle::Describe(Fields<DedoruzurParticleToggle>& fields) {
    fields.Add("DedoruzurLevelSelector", &DedoruzurParticleToggle::DedoruzurLevelSelector);
}
REGISTER_TYPE(DedoruzurParticleToggle);

void DedoruzurParticleToggle::EnableSystem() {
    if (!DedoruzurLevelSelector->GetDedoruzurActive()) return;
    const auto embers = Get<ParticleEmitter>();
    embers->SetEnabled(true);
    embers->Play();
}

// Does not ask the selector, so the embers can be stopped whether the ladder is on or off.
void DedoruzurParticleToggle::DisableSystem() {
    const auto embers = Get<ParticleEmitter>();
    embers->Stop();
    embers->SetEnabled(false);
}
