#pragma once

#include "run/data/Class.h"
#include "run/saving/SaveObjectData.h"

namespace Dedoruzur {

/// The run's ladder level and class as they are saved.
class DedoruzurManagerSaveData : public RunSaveData {
public:
    static constexpr const char* KEY = "DedoruzurManager";

    explicit DedoruzurManagerSaveData(int level = 0, Nubbin::ClassSystem::Class runClass = {})
        : DedoruzurLevel(level), Class(runClass) {}

    static void Describe(Fields<DedoruzurManagerSaveData>& fields);
    std::string Name() const override { return KEY; }

    int DedoruzurLevel;
    Nubbin::ClassSystem::Class Class;
};

}  // namespace Dedoruzur
