/*
 * Turns a conversation's nested script into one flat list of steps, in which a place is an index.
 * Compile walks the passages, AddStep sorts each step by its shape or key, and conditions, answers
 * and random picks lay out their contents through AddBranches, which leads back to AddSteps. Jumps
 * are added first and aimed once their target has a place; those between passages wait in _gotos
 * until the last passage is laid out.
 */
#include "platform/conversation/ScriptCompiler.h"

#include <fmt/core.h>

#include "platform/content/Call.h"
#include "platform/conversation/ConversationText.h"

namespace {

// The goto target that finishes the conversation; Compile gives it the place after the last step.
constexpr const char* END = "end";

// The parser knows nothing of files, so its complaint is raised again as a fault of the node that
// holds the expression.
Expression ReadExpression(const Node& source) {
    try {
        return ParseExpression(source.Text());
    } catch (const std::invalid_argument& fault) {
        source.Fail(fault.what());
    }
}

Node CheckedText(const Node& text) {
    CheckConversationText(text);
    return text;
}

/// Wherever a list goes, a single item may stand for it.
Node AsList(const Node& node) { return !node || node.IsList() ? node : Node::List({node}, node.Origin()); }

// The type may be null, as _host is when the script names no host type.
bool Declares(const TypeInfo* type, const Node& method) { return type && !type->MethodsNamed(method.Text()).empty(); }

/// Binding is what checks the arguments. It lets none through for any method, since an event may supply them later.
void CheckCall(Entity& target, const Node& method, const Node& arguments) {
    // Since binding accepts an empty list for any method, the count is compared first: a call with
    // 0 arguments fails here if the sole overload takes 1.
    const auto overloads = Types::Find(typeid(target))->MethodsNamed(method.Text());
    const std::size_t count = arguments.Items().size();
    if (std::ranges::none_of(overloads, [&](const MethodInfo* each) { return each->parameters.size() == count; })) {
        method.Fail(fmt::format("\"{}\" does not take {} arguments", method.Text(), count));
    }
    // Built only for the checks its constructor makes, then dropped.
    [[maybe_unused]] const Call bound(target, method, arguments, {});
}

}  // namespace

// The assets are kept as a span, so the caller's array must outlive Compile. A host type is
// optional, but a given one must be able to create an entity, because AddHook checks calls against
// a blank host.
ScriptCompiler::ScriptCompiler(const Node& hostType, std::span<const Ref<Asset>> hookAssets) : _hookAssets(hookAssets) {
    if (!hostType) return;
    _host = Types::Find(hostType.Text());
    if (!_host || !_host->isComponent || !_host->createEntity) hostType.Fail("expected the type of a component");
}

// Good for one call per compiler: the steps are moved out at the end, while _gotos keeps its
// entries.
std::vector<Conversation::Step> ScriptCompiler::Compile(const Node& passages) {
    std::map<std::string, Place> starts;
    for (const auto& [name, steps] : passages.Entries()) {
        starts[name] = NextPlace();
        AddSteps(steps);
        // Keeps a passage from running on into the next. A lone passage with one line has the line
        // at 0, this jump at 1 and the end at 2, one past the last step.
        AddGoto(Node::Scalar(END));
    }
    starts[END] = NextPlace();

    // Aimed only now, so a goto may name a passage that is written further down.
    for (const auto& [jump, passage] : _gotos) {
        const auto start = starts.find(passage.Text());
        if (start == starts.end()) passage.Fail(fmt::format("there is no passage \"{}\"", passage.Text()));
        Aim(jump, start->second);
    }
    return std::move(_steps);
}

void ScriptCompiler::AddSteps(const Node& steps) {
    const Node list = AsList(steps);
    for (const Node& step : list.Items()) AddStep(step);
}

void ScriptCompiler::AddStep(const Node& step) {
    // A bare word is a method called without arguments; spoken text needs an "en" or "term" key.
    if (step.IsScalar()) return AddHook(step, {});
    // Tested before the text keys, so that a line with a condition reaches AddConditional, which
    // strips the condition and sends the rest back here.
    if (step["if"]) return AddConditional(step);
    if (step["en"] || step["term"]) {
        Add(Conversation::Say{CheckedText(step)});
        return;
    }

    if (step.Entries().size() != 1) step.Fail("expected a line of text, or a step with a single key");
    const auto& [key, value] = step.Entries().front();
    if (key == "answers") {
        AddAnswers(value);
    } else if (key == "random") {
        AddRandom(value);
    } else if (key == "then") {
        AddSteps(value);
    } else if (key == "goto") {
        AddGoto(value);
    } else if (key == "wait") {
        Add(Conversation::Await{value.Text()});
    } else if (key == "set") {
        for (const auto& [name, source] : value.Entries()) Add(Conversation::Assign{name, ReadExpression(source)});
    } else {
        // The key is a plain string with no origin of its own, so it borrows the value's for fault
        // messages.
        AddHook(Node::Scalar(key, value.Origin()), AsList(value));
    }
}

void ScriptCompiler::AddConditional(const Node& step) {
    const Place test = Add(Conversation::Jump{{}, ReadExpression(step["if"])});
    // What is left beside "if" and "else" is itself a step, laid out straight after the test. The
    // test's one target is the start of the else branch; without an "else" that branch is just its
    // exit jump.
    const Node branches[] = {step.Without({"if", "else"}), step["else"]};
    Aim(test, AddBranches(branches).back());
}

void ScriptCompiler::AddAnswers(const Node& answers) {
    if (answers.Items().empty()) answers.Fail("expected at least one answer");
    const Place ask = Add(Conversation::Ask{});
    std::vector<Node> branches;
    for (const Node& answer : answers.Items()) branches.push_back(answer["then"]);
    // Adding the branches can move the steps in memory, so the question is found again by its
    // place below instead of through a reference.
    const std::vector<Place> starts = AddBranches(branches);

    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Node& answer = answers.Items()[i];
        const Node text = CheckedText(answer.Without({"if", "then"}));
        const Expression condition = answer["if"] ? ReadExpression(answer["if"]) : nullptr;
        std::get<Conversation::Ask>(_steps[ask]).answers.push_back({text, condition, starts[i]});
    }
}

void ScriptCompiler::AddRandom(const Node& branches) {
    if (branches.Items().empty()) branches.Fail("expected at least one branch");
    const Place pick = Add(Conversation::Jump{});
    // One jump collects a target for each branch.
    for (const Place start : AddBranches(branches.Items())) Aim(pick, start);
}

void ScriptCompiler::AddHook(const Node& method, const Node& arguments) {
    // The first asset that declares the method wins, and the host is asked only when none does.
    const auto owner = std::ranges::find_if(_hookAssets, [&](const Ref<Asset>& asset) {
        const Asset& held = *asset;
        return Declares(Types::Find(typeid(held)), method);
    });
    if (owner != _hookAssets.end()) {
        CheckCall(**owner, method, arguments);
        Add(Conversation::Hook{*owner, method, arguments});
    } else if (Declares(_host, method)) {
        // The real host is not known until the conversation plays, so a blank one of its type stands in.
        CheckCall(*_host->createEntity(), method, arguments);
        Add(Conversation::Hook{nullptr, method, arguments});
    } else {
        method.Fail(fmt::format("\"{}\" is neither a step nor a method of the host or the hooks", method.Text()));
    }
}

void ScriptCompiler::AddGoto(const Node& passage) { _gotos[Add(Conversation::Jump{})] = passage; }

// Each branch ends in an exit jump. Two branches of one step each, laid out from place 4, start at
// 4 and 6; their exits at 5 and 7 are both aimed at 8.
std::vector<Conversation::Place> ScriptCompiler::AddBranches(std::span<const Node> branches) {
    std::vector<Place> starts;
    std::vector<Place> exits;
    for (const Node& branch : branches) {
        starts.push_back(NextPlace());
        AddSteps(branch);
        exits.push_back(Add(Conversation::Jump{}));
    }
    for (const Place exit : exits) Aim(exit, NextPlace());
    return starts;
}

Conversation::Place ScriptCompiler::Add(Conversation::Step step) {
    _steps.push_back(std::move(step));
    return _steps.size() - 1;
}

// Appends a target and keeps earlier ones. The step at the given place must be a Jump, or std::get
// throws.
void ScriptCompiler::Aim(Place jump, Place target) {
    std::get<Conversation::Jump>(_steps[jump]).targets.push_back(target);
}
