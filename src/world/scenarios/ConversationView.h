#pragma once

#include "platform/ui/Listeners.h"

class ConversationPlayer;
class Image;
class Text;

/// One answer of a conversation. It wears the prompt that suits the device in use.
class ScenarioAnswerButton : public Component, public SelectionListener {
public:
    static void Describe(Fields<ScenarioAnswerButton>& fields);

    Ref<Text> buttonTextContainer;
    Ref<Image> pointerImage;
    Ref<SceneObject> controllerButtonImage;

private:
    void OnActivated() override;
    void OnSelect() override { HandleInputTypeChange(); }
    void OnDeselect() override { HandleInputTypeChange(); }
    void HandleInputTypeChange();
};

/// The page of a scenario: it writes out the latest line, and lists the answers as buttons.
class ConversationView : public Component {
public:
    static void Describe(Fields<ConversationView>& fields);

    /// Shows each line at once and without its mark-up.
    void UsePlainText();

private:
    void OnActivated() override;
    void OnUpdate() override;

    void ShowLine();
    void ShowAnswers();
    void Choose(int index);

    Ref<ConversationPlayer> _player;
    Ref<Text> _line;
    Ref<SceneObject> _answerList;
    Ref<ScenarioAnswerButton> _answerPrefab;
    float _charactersPerSecond = 110;
    float _charactersShown = 0;
    bool _isPlain = false;
};

/// Japanese is not written out letter by letter.
class JapaneseTextAnimationSwitch : public Component {
private:
    void OnFirstRun() override;
};

namespace Scenarios::DoodadInteractions {

/// Lets a scenario's picture react when it is given an orb.
class UpdateAnimatorFromScenarioEvent : public Component {
private:
    void OnActivated() override;
};

}  // namespace Scenarios::DoodadInteractions
