#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Button;
class Text;

/// A question to answer with yes or no, or a notice to dismiss.
class ModalPanel : public Component {
public:
    using Answer = std::function<void()>;

    static void Describe(Fields<ModalPanel>& fields);
    /// The active scene's panel, shown or hidden; none when the scene has none.
    static Ref<ModalPanel> InScene();

    /// `yes` runs before the panel hides and `no` after. Either may be empty.
    void Choice(const std::string& question, Answer yes, Answer no);
    void Notify(const std::string& notice);
    void ClosePanel() { Object().SetActive(false); }

private:
    void Open(const std::string& text, bool asks);

    Ref<Button> _yesButton, _noButton;
    Ref<Text> _questionText;
};
