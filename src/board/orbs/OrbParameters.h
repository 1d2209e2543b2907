#pragma once

#include "platform/text/TextParameters.h"

/// Fills a `{[NAME]}` in the description of the orb that carries the component.
template <class Value>
void SetOrbParameter(const Component& onOrb, std::string_view name, Value value) {
    if (const auto parameters = onOrb.Get<TextParameters>()) parameters->Set(name, std::move(value));
}
