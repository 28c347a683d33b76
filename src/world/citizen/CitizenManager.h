#pragma once

#include <vector>

#include "world/citizen/CitizenModel.h"

class Template;

/// Makes the visitors of the loaded park, from the pool where it can, and takes them away again.
class CitizenManager : public Object {
public:
    /// Where a new visitor waits, out of sight, until it has chosen its way.
    static constexpr Vec3 startPoint{-99999};

    /// Makes one visitor, at once or when its model has loaded.
    void Add();
    /// Equips a body and starts its visit.
    void InitCitizenGo(CitizenModel& model);
    void Remove(CitizenModel& model);
    void Dispose();

    // Each picks one visitor at random, or none.

    /// On the way to the hall or to a queue.
    Ref<CitizenModel> RandomGetCitizenInPark();
    Ref<CitizenModel> RandomGetCitizenInQueue();
    /// Going into, inside or just out of that slot's attraction.
    Ref<CitizenModel> RandomGetCitizenInPlayEnd(int slotIndex);
    /// On the way back to the hall, or out.
    Ref<CitizenModel> RandomGetCitizenInExit();

    /// Oldest first.
    std::vector<Ref<CitizenModel>> modelList;
    /// How many of the coming visitors run, with fire at their heels.
    int vfxCount = 0;

private:
    void AddLoaded(const Template* asset, const std::string& path);
    template <typename Filter>
    Ref<CitizenModel> PickOne(Filter filter);

    bool _isDispose = false;
    std::vector<CitizenModel*> _tmpFilterList;
};
