#pragma once

#include <string>

#include "platform/core/Ref.h"

template <class T>
class Fields;

/// A named piece of data that outlives every scene. Assets are mutable and compared by identity; changes last as long
/// as the `Application` and are never written back.
class Asset : public Entity {
public:
    const std::string& Name() const { return _name; }
    std::string Path() const override { return _name; }

protected:
    /// Content has set the fields.
    virtual void OnLoaded() {}

private:
    friend class ContentLibrary;

    std::string _name;
};
