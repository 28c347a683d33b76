#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

class TriangleBatch;

/// Throws small shapes along its node's +y. See docs/models.md.
///
/// Where a particle is follows from its number and the time alone, so nothing is stored or stepped, and a system that
/// is not drawn costs nothing.
class ParticleSystem final : public Component {
public:
    /// Starts afresh, with the systems on the nodes below.
    void Play();
    /// Ends the emission, here and below. The particles in the air live on.
    void Stop();
    /// True until the last particle is gone.
    bool IsPlaying() const;

    int GetLayer() const { return _layer; }
    void AddTo(TriangleBatch& batch) const;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshRenderer;
    struct Settings;

    static constexpr double kNotPlayed = -1;

    void Repaint();
    void Restart();
    /// Negative during the delay.
    double GetElapsed() const;
    void AddParticle(TriangleBatch& batch, int64_t number, float age) const;

    std::shared_ptr<const Settings> _settings;
    std::vector<Ink> _inks;
    int _layer = 0;
    uint64_t _seed = 0;
    double _startedAt = 0;
    /// The seconds after the start at which the emission ends.
    double _emitsFor = kNotPlayed;
};
