#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/pool/IRecycle.h"

class CitizenModel;
class WayPoints;
class SlotAbstractData;

/// What a visitor knows for the length of one visit.
class CitizenSoul : public Object, public IRecycle {
public:
    static std::string_view GetPoolKey() { return "Citizen.CitizenSoul"; }
    std::string_view GetObjectKey() const { return GetPoolKey(); }
    void OnRecycle() override { *this = {}; }
    void OnReUse() override {}

    /// Units a second. A walk that has begun keeps its pace.
    float speed() const { return originSpeed + extraSpeed; }

    const Ref<CitizenModel>& GetModel() const { return _model; }
    void SetModel(Ref<CitizenModel> model) { _model = std::move(model); }
    /// The way to the hall, or past the park.
    const Ref<WayPoints>& GetMainPath() const { return _mainPath; }
    void SetMainPath(Ref<WayPoints> path) { _mainPath = std::move(path); }

    float originSpeed = 0;
    /// What a fever adds.
    float extraSpeed = 0;
    std::string sceneName;
    /// Null for a passer-by.
    SlotAbstractData* targetBuilding = nullptr;

private:
    Ref<CitizenModel> _model;
    Ref<WayPoints> _mainPath;
};
