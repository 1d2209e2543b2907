#pragma once

#include "run/saving/DataSerializer.h"

template <class T>
class Fields;

/// A record of a save store. A kind of record can be made without arguments, lists what is saved in its `Describe`,
/// starting with `fields.Base<SaveObjectData>()`, and is registered with `REGISTER_TYPE`.
class SaveObjectData {
public:
    using SaveType = ToolBox::Serialization::DataSerializer::SaveType;

    virtual ~SaveObjectData() = default;

    /// The record's key in its store.
    virtual std::string Name() const = 0;
    /// Whether every value is one the game can go on from. A run read with a record that cannot is set aside.
    virtual bool CanBeRestored() const { return true; }
    /// When a joint save that the end of the process cut short meets a profile that differs from the one it carries,
    /// saved by a launch that could not read the run file: this record, as the joint save left it, takes what `other`
    /// gained, whichever of the two was written last. By default the joint save's record stands.
    virtual void TakeGainsOf(const SaveObjectData& other) { (void)other; }
    /// Whether the record goes when the run ends.
    bool DeleteOnLose() const { return _deleteOnLose; }
    /// Puts a copy into the record's store, in memory only.
    void Save() const;
    void Delete() const;

protected:
    SaveObjectData(bool deleteOnLose, SaveType saveType) : _deleteOnLose(deleteOnLose), _saveType(saveType) {}

private:
    bool _deleteOnLose;
    SaveType _saveType;
};

/// A record that belongs to the run in progress, and goes with it.
class RunSaveData : public SaveObjectData {
public:
    /// The run's record of that kind, or null.
    template <class T>
    static std::shared_ptr<const T> Find(const std::string& key = T::KEY) {
        return ToolBox::Serialization::DataSerializer::Load<T>(key, SaveType::RUN);
    }

protected:
    RunSaveData() : SaveObjectData(true, SaveType::RUN) {}
};
