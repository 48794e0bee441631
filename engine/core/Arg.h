#pragma once
// The single optional argument of an operation called by name.
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace eng {

class GameObject;

using Arg = std::variant<std::monostate, int, float, std::string, Ref<GameObject>>;

enum class ArgKind { None, Int, Float, String, Object };

const char* argKindName(ArgKind k);
ArgKind argKindOf(const Arg& a);

}  // namespace eng
