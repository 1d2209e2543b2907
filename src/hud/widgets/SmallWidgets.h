#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

/// Shows or hides objects according to the kind of machine.
class PlatformSpecificToggle : public Component {
public:
    enum class Platform { PC, PC_STANDALONE, CONSOLE, MOBILE, WEB, IOS };

    static void Describe(Fields<PlatformSpecificToggle>& fields);

    bool show = true;
    /// False acts on every machine but the one named.
    bool when = true;
    Platform platform = Platform::PC;
    /// Its own object, when empty.
    std::vector<Ref<SceneObject>> targetObjs;

private:
    void OnCreated() override;

    bool Matches() const;
};

/// Opens a web page for its button.
class OpenUrl : public Component {
public:
    static void Describe(Fields<OpenUrl>& fields);

    std::string url;

    void Open();
};

/// Stripes the rows below it, by leaving every second one without its picture.
class ToggleOptionBackgroundImage : public Component {
    void OnFirstRun() override;
};

/// Tells how many enemies the player has defeated.
class UpdateEnemiesKilledText : public Component {
    void OnFirstRun() override;
};

namespace UI {

/// The version number in a corner, which F6 hides and shows.
class VersionDisplay : public Component {
public:
    static inline bool& shouldDisplay = ClassWide(false);

private:
    void OnFirstRun() override;
    void OnUpdate() override;
};

}  // namespace UI
