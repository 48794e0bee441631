/*
 * Holds the registry of component classes and answers lookups by type or by name. A ClassInfo
 * stores only what its own class declares and names its base by type, so the member lookups climb
 * the chain through base(), which asks the registry at each step.
 */
#include "engine/core/ClassInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"

namespace eng {

namespace {
// byType owns the entries and byName points into them. Each entry sits on the heap, so its address
// holds as the tables grow.
struct Tables {
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType;
    std::map<std::string, ClassInfo*, std::less<>> byName;
};
Tables& tables() {
    // Built on first use, so static initializers in other files can register classes in whatever
    // order they run.
    static Tables t;
    return t;
}
}  // namespace

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

// Relies on ArgKind listing its values in the order of Arg's alternatives: index 3 is std::string
// and ArgKind::String. Change both together.
ArgKind argKindOf(const Arg& a) { return static_cast<ArgKind>(a.index()); }

// Null for a class without a base, and also when the base isn't registered, which ends the climb
// there.
const ClassInfo* ClassInfo::base() const { return baseType == typeid(void) ? nullptr : ClassRegistry::find(baseType); }

const Operation* ClassInfo::findOperation(std::string_view op) const {
    // Starts at the class itself, so its own operation hides one of the same name in a base.
    for (const ClassInfo* c = this; c; c = c->base()) {
        auto it = c->operations.find(op);
        if (it != c->operations.end()) return &it->second;
    }
    return nullptr;
}

const FieldBinding* ClassInfo::findField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->base()) {
        auto it = c->fields.find(field);
        if (it != c->fields.end()) return &it->second;
    }
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    // Comparing addresses is enough as long as both come from the registry; a class counts as its
    // own kind.
    for (const ClassInfo* c = this; c; c = c->base())
        if (c == &other) return true;
    return false;
}

std::vector<std::string> ClassInfo::fieldNames() const {
    std::vector<std::string> out;
    for (const ClassInfo* c = this; c; c = c->base())
        for (auto& [n, f] : c->fields) out.push_back(n);
    return out;
}

const ClassInfo* ClassRegistry::find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (auto& [n, c] : tables().byName) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

void ClassRegistry::add(ClassInfo info) {
    auto& t = tables();
    // Checked before either table changes, so a throw leaves both as they were.
    if (t.byName.count(info.name)) throw std::logic_error("component class registered twice: " + info.name);
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    // Taken before the move below, which leaves owned empty.
    ClassInfo* raw = owned.get();
    t.byName[raw->name] = raw;
    t.byType[raw->type] = std::move(owned);
}

// Null for a class registered without a factory.
std::unique_ptr<Component> createComponent(const ClassInfo& info) { return info.factory ? info.factory() : nullptr; }

}  // namespace eng
