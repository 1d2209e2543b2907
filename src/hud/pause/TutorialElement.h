#pragma once

#include "platform/scene/Component.h"

namespace Tutorial {

/// The lesson that an orb gives the first time it is drawn.
class TutorialElement : public Component {
public:
    static void Describe(Fields<TutorialElement>& fields);

    /// The preference that marks the lesson as given.
    std::string prefSaveKey;

    /// The pages, in the current language.
    std::vector<std::string> TutorialText() const;

private:
    std::vector<std::string> _tutorialTextLocKey;
};

}  // namespace Tutorial
