#pragma once

#include "platform/scene/Component.h"

class Text;

/// A "?" or "!" that bobs above a character.
class Emoter : public Component {
public:
    enum class Emote { NONE = 0, QUESTION = 1, EXCLAMATION = 2 };

    static void Describe(Fields<Emoter>& fields);

    /// With a duration of 0 or less the emote stays until it is hidden.
    void ShowEmote(Emote emote, float duration = -1);
    void HideEmote();

private:
    void OnCreated() override;
    void OnUpdate() override;
    Routine HideAfter(float seconds);

    Ref<Text> _emoteText;
    float _exclaimHeight = 0.2f;
    float _emoteStartHeight = 0;
};
