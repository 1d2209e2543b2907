/*
 * Builds a tree of child objects from the parts of a figure and draws them in place of the whole.
 * `Assemble` makes all the parts, then hangs them on one another; `DrawParts` later draws them in
 * the order of `_parts`, wherever they have been moved since.
 */
#include "platform/render/Puppet.h"

#include "platform/content/Fields.h"
#include "platform/render/Painter.h"

namespace {

/// Where a part's joint lies, seen from the figure's pivot.
Vec2 JointOf(const Sprite& figure, std::string_view partName) {
    // Pivots are fractions of the figure, hence the factor `Size()`. An unknown or empty name
    // gives (0, 0), the figure's own pivot, which is what `Hang` needs for a part without a
    // parent.
    const auto part = std::ranges::find(figure.Parts(), partName, &Sprite::Part::name);
    return part == figure.Parts().end() ? Vec2(0) : (part->picture->Pivot() - figure.Pivot()) * figure.Size();
}

}  // namespace

void Puppet::Describe(Fields<Puppet>& fields) {
    fields.Add("hanger", &Puppet::_hanger).Add("_figure", &Puppet::_figure).Add("_parts", &Puppet::_parts);
}
REGISTER_TYPE(Puppet);

Ref<SceneObject> Puppet::Part(std::string_view name) const {
    for (const auto& part : _parts) {
        if (part && part->Object().Name() == name) return part->Object();
    }
    return nullptr;
}

void Puppet::Assemble() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    // Parts already made for this same figure are kept, together with any changes to them.
    if (!renderer || renderer->sprite == _figure) return;

    for (const auto& part : std::exchange(_parts, {})) {
        if (part) part->Object().Destroy();
    }
    _figure = renderer->sprite;
    if (!_figure) return;
    for (const Sprite::Part& part : _figure->Parts()) _parts.push_back(MakePart(part));
    // A second pass, because a part may be listed before the one it hangs on.
    for (const Sprite::Part& part : _figure->Parts()) Hang(part);
}

// A child that content has given the part's name becomes the part, with all that it carries.
Ref<SpriteRenderer> Puppet::MakePart(const Sprite::Part& part) {
    Ref<SceneObject> object = Object().FindChild(part.name);
    if (!object) object = SceneObject::Create(part.name, Object());
    const Ref<SpriteRenderer> renderer =
        object->Has<SpriteRenderer>() ? object->Get<SpriteRenderer>() : object->Add<SpriteRenderer>();
    if (!renderer->sprite) renderer->sprite = part.picture;
    renderer->_isPuppetPart = true;
    return renderer;
}

void Puppet::Hang(const Sprite::Part& part) {
    const Ref<SceneObject> object = Part(part.name);
    if (const auto holder = part.parent.empty() ? _hanger : Part(part.parent)) object->SetParent(holder, Keep::LOCAL);
    // Relative to the holder's joint: a joint at (1, 2) under one at (1, 1.5) gets (0, 0.5).
    object->SetLocalPosition(JointOf(*_figure, part.name) - JointOf(*_figure, part.parent));
}

void Puppet::DrawParts(Painter& painter, const Affine& placement, Color tint) const {
    // Takes out the object's own transform and puts `placement` in its stead, so that the parts
    // follow wherever the figure is to be drawn.
    const Affine fromWorld = placement * Object().ToWorld().Inverse();
    for (const auto& part : _parts) {
        if (!part || !part->IsActiveAndEnabled() || !part->sprite) continue;
        painter.SetPlacement(fromWorld * part->Object().ToWorld());
        part->DrawPicture(painter, tint * part->color);
    }
}
