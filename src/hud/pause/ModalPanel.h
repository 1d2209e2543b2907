#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Button;
class ScrollView;
class Text;

/// A question to answer with yes or no, or a notice to dismiss. However much it has to say, it fits the smallest
/// screen: beyond a height the words scroll, by the pointer, the wheel, the keys or the pad, above buttons that stay in
/// sight.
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

    /// The tallest that the words grow before they scroll, in units of the screen canvas, which is never less than
    /// 720 tall.
    float tallestQuestion = 440;

private:
    void Open(const std::string& text, bool asks);
    /// Makes the words as tall as they need, up to `tallestQuestion`, and shows them from their top.
    void FitQuestion();
    void OnUpdate() override;

    Ref<Button> _yesButton, _noButton;
    Ref<Text> _questionText;
    /// Holds the words, and scrolls them when they need more room than it has.
    Ref<ScrollView> _questionView;
};
