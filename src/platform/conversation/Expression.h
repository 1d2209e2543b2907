#pragma once

#include <functional>
#include <string_view>

#include "platform/conversation/ConversationVariables.h"

/// A condition or a sum over conversation variables, such as `currentHealth > 10 and not player_has_egg`.
///
/// It is made of variables, numbers, 'texts', `true` and `false`, joined by (tightest first) brackets, `*`, `+ -`,
/// `== != < <= > >=`, `not`, `and`, `or`.
using Expression = std::function<ConversationValue(const ConversationVariables&)>;

/// Throws `std::invalid_argument`, saying what was expected, when the source is not an expression.
Expression ParseExpression(std::string_view source);
