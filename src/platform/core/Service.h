#pragma once

#include <functional>

/// Ends the services of an `Application`, the youngest first.
namespace Services {
void OnShutdown(std::function<void()> end);
void EndAll();
}  // namespace Services

/// Where the one `T` of the running `Application` lives; none until it is first used.
template <class T>
T*& ServiceSlot() {
    static T* instance = nullptr;
    return instance;
}

/// The one `T` of the running `Application`, made on first use and ended after every scene object and asset is gone.
template <class T>
T& Service() {
    T*& instance = ServiceSlot<T>();
    if (!instance) {
        instance = new T();
        Services::OnShutdown([] {
            delete ServiceSlot<T>();
            ServiceSlot<T>() = nullptr;
        });
    }
    return *instance;
}
