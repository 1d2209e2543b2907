/*
 * Plays short scripts through a ConversationPlayer and checks its lines and answers, the variables
 * and messages it shares with the game, and the faults reported on loading. Start wraps the given
 * passages in a new asset based on InnTalk, which supplies the host, the hook asset and the label
 * for going on, and then plays it. Scripts call the methods that Innkeeper and Pantry declare, and
 * the fixture counts each ending. The last test parses expressions by themselves, with variables
 * of its own.
 */
#include "platform/conversation/ConversationPlayer.h"
#include "platform/conversation/Conversations.h"
#include "platform/text/Strings.h"
#include "support/GameTest.h"

namespace ConversationSamples {

struct Pantry : Asset {
    static void Describe(Fields<Pantry>& fields) { fields.Method("Eat", &Pantry::Eat); }
    // Lowers the field and publishes the result in one step, so that scripts and the asset agree.
    // The variable is unset until the first call, which is why the door passage eats one bun
    // before a line prints the number.
    void Eat(int count) { Conversations::SetVariable("buns", buns -= count); }
    int buns = 5;
};

struct Innkeeper : Component {
    static void Describe(Fields<Innkeeper>& fields) {
        fields.Method("Show", &Innkeeper::Show).Method("Shrug", &Innkeeper::Shrug);
    }
    void Show(Ref<Pantry> pantry) { shown = pantry; }
    // Sends the message during the step itself, so before the script has reached its wait for it.
    void Shrug() { Conversations::Send("Done"); }
    Ref<Pantry> shown;
};

REGISTER_TYPE(Pantry);
REGISTER_TYPE(Innkeeper);

}  // namespace ConversationSamples

namespace {

using namespace ConversationSamples;
using testing::ElementsAre;

class ConversationTest : public GameTest {
protected:
    ConversationTest() {
        AddContent(R"(
assets:
  InnPantry: { type: ConversationSamples.Pantry }
  InnTalk: { type: Conversation, host: Innkeeper, hooks: [InnPantry], continue: { en: Next, es: Sigue } })");
        // The player sits on the same object as the Innkeeper, the component that InnTalk names as
        // host.
        player = Place("Inn: { components: { Innkeeper: {}, ConversationPlayer: {} } }")->Get<ConversationPlayer>();
        player->OnEnded.Add(&listener, [this] { ++endings; });
    }

    void Start(std::string_view passages) {
        // A new title for each script, as content refuses a name that is already defined. Doubled
        // braces are fmt's way to write one: the passages "a: x" give "assets: { Talk1: { base:
        // InnTalk, script: { a: x } } }".
        const std::string title = fmt::format("Talk{}", ++written);
        AddContent(fmt::format("assets: {{ {}: {{ base: InnTalk, script: {{ {} }} }} }}", title, passages));
        player->Start(title);
    }

    Ref<ConversationPlayer> player;
    int endings = 0;
    int written = 0;
};

TEST_F(ConversationTest, AnswersBranchCallHooksAndRejoin) {
    Start(R"(
      door: [Eat: 1, goto: table],
      table: [
        { en: "{[buns]} buns.", es: "{[buns]} bollos." },
        answers: [
          { en: Eat, es: Comer, if: buns > 2, then: [Eat: 2, goto: table] },
          { en: Look, es: Mirar, then: { Show: InnPantry } }],
        { if: buns == 2, then: { en: Full., es: Lleno. }, else: { en: Hungry., es: Con hambre. } },
        Eat: 2])");
    // Five buns less the one eaten at the door.
    EXPECT_EQ(player->Line(), "4 buns.");
    EXPECT_THAT(player->Answers(), ElementsAre("Eat", "Look"));

    // Eats two, leaving 2, and returns to the table, where "buns > 2" now hides the first answer.
    player->Choose(0);
    EXPECT_THAT(player->Answers(), ElementsAre("Look"));
    // Index 1 is past the single answer left and must change nothing; the next choice still takes
    // Look.
    player->Choose(1);
    Strings::SetLanguage("Español");
    // Look has no goto, so the script goes on after the answers: with 2 buns it says the Full
    // line, in the language just set. That line has no answers, so the continue label stands in as
    // the one offered.
    player->Choose(0);
    EXPECT_EQ(player->Get<Innkeeper>()->shown, Content::Get<Pantry>("InnPantry"));
    EXPECT_EQ(player->Line(), "Lleno.");
    EXPECT_THAT(player->Answers(), ElementsAre("Sigue"));
    EXPECT_EQ(Content::Get<Pantry>("InnPantry")->buns, 2) << "a hook waits until the line before it is read";

    player->Choose(0);
    player->Choose(0);
    EXPECT_EQ(Content::Get<Pantry>("InnPantry")->buns, 0);
    // The buns went 5, 4, 2, 0; a passage run twice would show as a negative count or a second
    // ending.
    EXPECT_EQ(endings, 1);
}

TEST_F(ConversationTest, AMessageResumesItInALaterFrameEvenIfItCameBeforeTheWait) {
    Start("a: [Shrug, wait: Done, set: { stage: 1 }, wait: Done]");
    // Done has already been sent, but the script does not go on within the same call. An unset
    // variable reads as 0.
    EXPECT_EQ(Conversations::GetVariable("stage").AsFloat(), 0);
    Step(3);
    EXPECT_EQ(Conversations::GetVariable("stage").AsFloat(), 1);

    Conversations::Send("Other");
    Step();
    Conversations::Send("Done");
    // The first Done was used up by the first wait, Other does not match, and the second Done
    // takes effect in the next frame.
    EXPECT_EQ(endings, 0);
    Step();
    EXPECT_EQ(endings, 1);
}

TEST_F(ConversationTest, RefreshingFollowsTheVariables) {
    // The unset gift counts as false and hides the second answer. Its text is quoted because
    // braces have a meaning of their own in the content format.
    Start("a: { answers: [{ en: Stay, es: Quedarse }, { en: 'Take {[gift]}', es: Tomar, if: gift }] }");
    Conversations::SetVariable("gift", "a hat");
    Conversations::RefreshAnswers();
    EXPECT_THAT(player->Answers(), ElementsAre("Stay", "Take a hat"));
}

TEST_F(ConversationTest, RandomTakesEveryBranchInTime) {
    // The counts add up over separate conversations, as the variables outlive each one. With even
    // odds, all 20 runs take the same branch about once in 500,000 times.
    for (int i = 0; i < 20; ++i) Start("a: { random: [set: { left: left + 1 }, set: { right: right + 1 }] }");
    const float left = Conversations::GetVariable("left").AsFloat();
    EXPECT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(20)));
    // Each run takes exactly one branch, so the two counts make 20.
    EXPECT_EQ(left + Conversations::GetVariable("right").AsFloat(), 20);
}

TEST_F(ConversationTest, ADeadEndIsReportedAndStillLetsThePlayerLeave) {
    // Jumping to itself without a line or a wait would go on forever; it is reported and the
    // conversation ended.
    Start("a: { goto: a }");
    Start("a: { answers: [{ en: Never, es: Nunca, if: false }] }");
    // With no answer on offer, a choice still leads out. Starting a title that does not exist also
    // counts as an ending, which makes three.
    player->Choose(0);
    player->Start("Unwritten");
    EXPECT_EQ(TakeLogged("circles") + TakeLogged("offers no answer") + TakeLogged("Unwritten"), 3);
    EXPECT_EQ(endings, 3);
}

TEST_F(ConversationTest, FaultsAreFoundWhenItLoads) {
    const std::pair<const char*, const char*> faults[] = {
        {"goto: nowhere", "no passage"},
        {"Juggle", "neither a step nor a method"},
        {"Eat", "does not take 0"},
        {"Eat: plenty", "plenty"},
        {"Show: Cellar", "Cellar"},
        {"{ en: Alone }", "es"},
        {"{ en: Well, then, es: Bueno }", "needs quotes"},
        {"{ if: buns >, goto: end }", "expected a variable"},
    };
    for (const auto& [step, complaint] : faults) {
        // The faulty step stands behind a wait for a message that is not sent, so playing would
        // not reach it: the error has to come from checking the whole script.
        const std::string script = fmt::format("a: [wait: Never, {}]", step);
        EXPECT_THAT([&] { Start(script); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

TEST(ExpressionTest, FollowsPrecedenceAndTheKindsOfValues) {
    ConversationVariables variables;
    variables.Set("health", 37.0f);
    variables.Set("notes", true);
    variables.Set("orb", "nil");
    // The first is 37 - 6 + 1.5 = 32.5. "and" binds tighter than "or", else the fifth would be
    // false, and "not" applies to the whole comparison. An unset variable equals 0 and counts as
    // false, but it does not equal the text 'nil'.
    const std::pair<const char*, const char*> cases[] = {
        {"health - 2 * 3 - -1.5", "32.5"}, {"(health - 7) * 2", "60"},           {"health >= 37 and health<38", "true"},
        {"not health > 40", "true"},       {"notes or true and false", "true"},  {"orb == 'nil'", "true"},
        {"unset == 'nil'", "false"},       {"unset == 0 and not unset", "true"},
    };
    for (const auto& [source, result] : cases)
        EXPECT_EQ(ParseExpression(source)(variables).AsString(), result) << source;
    // Each must fail while parsing, before any variables are given. The last has something left
    // over after a complete expression.
    for (const char* source : {"", "health = 3", "(health", "'open", "health 3"}) {
        EXPECT_THROW(ParseExpression(source), std::invalid_argument) << source;
    }
}

}  // namespace
