#pragma once
// Class descriptions: each component class registers its type name, a factory,
// its scene fields and the operations that can be called on it by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Arg.h"

namespace eng {

class Component;
class GameObject;
class FieldContext;

// Maps objects of a copied hierarchy to their copies, so that references
// inside the copy point into the copy.
struct RemapTable {
    std::unordered_map<const Object*, Object*> map;
    Object* find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

struct Operation {
    ArgKind kind = ArgKind::None;
    std::function<void(Component&, const Arg&)> invoke;
};

struct FieldBinding {
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    std::function<void(Component&, const RemapTable&)> remap;  // set for fields holding references
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;             // null for abstract classes
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // null when not copyable
    std::map<std::string, Operation, std::less<>> operations;
    std::map<std::string, FieldBinding, std::less<>> fields;

    const ClassInfo* base() const;
    // Looks in this class and then up its bases.
    const Operation* findOperation(std::string_view op) const;
    const FieldBinding* findField(std::string_view field) const;
    bool isA(const ClassInfo& other) const;
    // Every field name of the class and its bases.
    std::vector<std::string> fieldNames() const;
};

class ClassRegistry {
public:
    static const ClassInfo* find(std::type_index type);
    static const ClassInfo* find(std::string_view name);
    static std::vector<std::string> names();
    static void add(ClassInfo info);
};

// Makes a component of a registered type, ready to attach.
std::unique_ptr<Component> createComponent(const ClassInfo& info);

}  // namespace eng
