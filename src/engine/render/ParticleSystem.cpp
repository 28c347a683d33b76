#include "engine/render/ParticleSystem.h"

void ParticleSystem::Play() {}
void ParticleSystem::Stop() {}
bool ParticleSystem::IsPlaying() const {
    return _wasPlayed;
}
void ParticleSystem::Bind(Fields&) {}
void ParticleSystem::OnEnable() {}
void ParticleSystem::OnDisable() {}
