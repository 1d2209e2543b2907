/*
 * Lists the fields of the shared look by name and registers it as a type.
 */
#include "platform/render/Material.h"

#include "platform/content/Fields.h"

void Material::Describe(Fields<Material>& fields) {
    fields.Add("sprite", &Material::sprite)
        .Add("color", &Material::color)
        .Add("additive", &Material::additive)
        .Add("spacing", &Material::spacing);
}
REGISTER_TYPE(Material);
