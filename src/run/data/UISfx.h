/*
 * Holds a single clip for each kind of button or window event. It has no lookup methods: callers
 * read the field that fits the event.
 */
#pragma once

#include "platform/content/Asset.h"

class AudioClip;

namespace Data::Audio {

/// The sounds of buttons and windows.
class UISfx : public Asset {
public:
    static void Describe(Fields<UISfx>& fields);

    Ref<AudioClip> ButtonClickSound;
    Ref<AudioClip> HoverSound;
    Ref<AudioClip> ConfirmButtonClickSound;
    Ref<AudioClip> BackButtonClickSound;
    Ref<AudioClip> InvalidSelectionSound;
    Ref<AudioClip> WindowOpenSound;
    Ref<AudioClip> WindowCloseSound;
};

}  // namespace Data::Audio
