/*
 * Turns JSON files into trees of game objects: it parses the text, checks its shape, creates
 * objects and components and then fills in their fields. A Builder works in two passes, first the
 * object tree with the component fields put aside, then those fields, when references can be
 * looked up from the finished roots. An object that names a template gets a copy made by a
 * separate Builder, which runs both passes before the outer tree goes on. A failed build cleans up
 * in its catch block before the error leaves. The catalog reads the list of scenes on first use
 * and answers lookups from memory.
 */
#include "engine/core/SceneLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace eng {

using nlohmann::json;

// A missing or non-string name gives "GameObject", the default that buildObject uses for an
// unnamed object; a wrong type is not reported here.
std::string Template::name() const {
    auto it = root.find("name");
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

std::string plainJsonMessage(const char* what) {
    std::string_view m(what);
    // Text without the prefix, or without the "] " that closes it, comes back unchanged. The 2
    // skips the bracket and the space, so "[json.exception.type_error.302] type must be string"
    // becomes "type must be string".
    if (m.starts_with("[json.exception.")) {
        if (auto end = m.find("] "); end != std::string_view::npos) m.remove_prefix(end + 2);
    }
    return std::string(m);
}

namespace {

// Reads the text again without building anything, to tell where the reader gave up:
// the JSON path of the value being read and the byte there.
class FaultFinder final : public json::json_sax_t {
public:
    std::size_t byte = 0;

    // Joins the open containers from the outside in. For {"objects":[{"name":"A"},{"name":}]} the
    // first object has moved the array's index to 1 and the second has just read its key, so the
    // result is "$.objects[1].name".
    std::string path() const {
        std::string p = "$";
        for (const Frame& f : stack_) {
            if (f.array) p += "[" + std::to_string(f.index) + "]";
            else if (f.hasKey) p += "." + f.key;
        }
        return p;
    }

    bool null() override { return done(); }
    bool boolean(bool) override { return done(); }
    bool number_integer(number_integer_t) override { return done(); }
    bool number_unsigned(number_unsigned_t) override { return done(); }
    bool number_float(number_float_t, const string_t&) override { return done(); }
    bool string(string_t&) override { return done(); }
    bool binary(binary_t&) override { return done(); }
    bool start_object(std::size_t) override { return open(false); }
    // A key arrives only inside an open object, so stack_ has a top frame here.
    bool key(string_t& k) override {
        stack_.back().key = k;
        stack_.back().hasKey = true;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    // Returning false ends the parse with stack_ as it was at the fault, which is what path()
    // reads afterwards.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }

private:
    // One open container. In an array, index counts the finished elements and so is the position
    // of the one being read; in an object, key means something only while hasKey is set.
    struct Frame {
        bool array = false;
        bool hasKey = false;
        std::size_t index = 0;
        std::string key;
    };
    std::vector<Frame> stack_;

    bool open(bool array) {
        stack_.push_back({array, false, 0, {}});
        return true;
    }
    // The frame goes first, so that done() counts the closed container as a finished value of its
    // parent.
    bool close() {
        stack_.pop_back();
        return done();
    }
    // A value is complete: an array moves on to its next element, an object waits for its next key.
    bool done() {
        if (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.array) ++f.index;
            else f.hasKey = false;
        }
        return true;
    }
};

}  // namespace

nlohmann::json readJsonFile(const std::string& path) {
    // Binary mode keeps the bytes as they are stored, so the reported offset fits the file. The
    // text is held in full because a failure has to parse it a second time.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path + ": cannot be read");
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // Not only syntax: a number beyond a double's range is an out_of_range error.
        FaultFinder where;
        // The result is ignored: this text has already failed once, and what matters is the path
        // and byte left in the finder.
        json::sax_parse(text, &where);
        const bool syntax = dynamic_cast<const json::parse_error*>(&e) != nullptr;
        throw SceneError(path + ": " + where.path() + ": " + (syntax ? "not valid JSON" : "cannot be read") + " at byte " +
                         std::to_string(where.byte) + ": " + plainJsonMessage(e.what()));
    }
}

// ---------------------------------------------------------------- build list

void SceneCatalog::ensureLoaded() {
    if (loaded_) return;
    std::string path = dataDir_ + "/build.json";
    json doc = readJsonFile(path);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        throw SceneError(path + ": $.scenes: expected an array of scenes");
    // Entries are gathered in a local list and moved over at the end. If one is malformed, the
    // throw leaves entries_ and loaded_ untouched and the next call reads the file again.
    std::vector<SceneEntry> entries;
    for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
        const json& s = doc["scenes"][i];
        std::string where = path + ": $.scenes[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
            throw SceneError(where + ": expected { \"name\": string, \"file\": string }");
        std::string file = s["file"].get<std::string>();
        if (file.find("..") != std::string::npos || file.starts_with("/"))
            throw SceneError(where + ".file: must name a file inside the data folder");
        entries.push_back({static_cast<int>(i), s["name"].get<std::string>(), file});
    }
    entries_ = std::move(entries);
    loaded_ = true;
}

// An index below 0 or past the end gives null. The pointer leads into entries_, which does not
// change once loaded, so it stays good as long as the catalog does.
const SceneEntry* SceneCatalog::byIndex(int index) {
    ensureLoaded();
    return index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

// If two scenes share a name, the one listed first is found.
const SceneEntry* SceneCatalog::byName(std::string_view name) {
    ensureLoaded();
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

int SceneCatalog::count() {
    ensureLoaded();
    return static_cast<int>(entries_.size());
}

// ---------------------------------------------------------------- builder

namespace {

// One component's field values, waiting for the second pass. The pointer leads into the JSON
// document, which therefore has to stay alive and unmoved until readFields has run.
struct PendingFields {
    Component* component;
    const json* fields;
    std::string where;
};

// Objects nest at most this deep, a template copy counting as one level more than the
// object that names it, so that templates naming templates cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// The templates being built, innermost first: a template found here again is a cycle.
struct TemplateUse {
    const Template* tpl;
    const TemplateUse* outer;
};

// "Props/Cone" for <data>/resources/Props/Cone.json.
std::string templateLabel(const Template& t) {
    std::string_view s(t.source);
    // The last "/resources/" in the path counts; 11 is its length, and 5 below is that of ".json".
    // A source outside such a folder keeps its whole path.
    if (auto at = s.rfind("/resources/"); at != std::string_view::npos) s.remove_prefix(at + 11);
    if (s.ends_with(".json")) s.remove_suffix(5);
    return std::string(s);
}

GameObject* buildTemplateWithin(World& world, const Template& t, GameObject* parent, const TemplateUse* outer, int depth);

class Builder final : public FieldContext {
public:
    Builder(World& w, std::string file, const TemplateUse* uses = nullptr) : world_(w), file_(std::move(file)), uses_(uses) {}

    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw SceneError(file_ + ": " + where + ": " + what);
    }

    // The cycle that `t` would close, named from its first use ("A -> B -> A"), or empty.
    std::string cycleThrough(const Template& t) const {
        // Names are collected from the innermost use outwards and printed in reverse. If A uses B,
        // B uses C and C names B, the list grows to B, C, B and reads "B -> C -> B"; A is not
        // reached. Sources are compared, not addresses, so two Template objects read from the same
        // file count as one.
        std::vector<std::string> names{templateLabel(t)};
        for (const TemplateUse* u = uses_; u; u = u->outer) {
            names.push_back(templateLabel(*u->tpl));
            if (u->tpl->source == t.source) {
                std::string out;
                for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : " -> ") + *it;
                return out;
            }
        }
        return {};
    }

    // Builds one object and, by recursion, the tree below it, parents before children. Component
    // fields are only queued, so the caller must run readFields afterwards. `where` grows with the
    // recursion and is the JSON path shown in errors.
    GameObject* buildObject(const json& o, GameObject* parent, const std::string& where, int depth) {
        if (depth > kMaxDepth) fail(where, "objects nest too deep (more than " + std::to_string(kMaxDepth) + " levels, templates included)");
        if (!o.is_object()) fail(where, "expected an object description, found " + jsonTypeName(o));
        // Keys outside this list are refused, so a misspelt one is reported instead of being
        // ignored.
        static const char* known[] = {"name", "tag", "active", "position", "rotation", "scale", "components", "children", "template"};
        for (auto& [k, v] : o.items()) {
            bool ok = false;
            for (const char* n : known) ok = ok || k == n;
            if (!ok) fail(where + "." + k, "unknown key");
        }
        GameObject* g = nullptr;
        if (o.contains("template")) {
            const json& t = o["template"];
            if (!t.is_string()) fail(where + ".template", "expected a resource path");
            auto tpl = world_.loadResource(t.get<std::string>());
            if (!tpl) fail(where + ".template", "no template \"" + t.get<std::string>() + "\"");
            // Checked before the copy is built, since building it would come back here for the
            // same template until the depth limit stopped it with a less helpful message.
            if (std::string cycle = cycleThrough(*tpl); !cycle.empty())
                fail(where + ".template", "templates use each other in a cycle: " + cycle);
            // The copy comes back complete, with its own fields already read, so the keys handled
            // below override what the template set.
            g = buildTemplateWithin(world_, *tpl, parent, uses_, depth + 1);
            if (o.contains("components") || o.contains("children"))
                fail(where, "a template copy takes only name, tag, active and transform");
        } else {
            std::string name = "GameObject";
            if (o.contains("name")) {
                if (!o["name"].is_string()) fail(where + ".name", "expected a string");
                name = o["name"].get<std::string>();
            }
            g = world_.createObject(name, parent, true);
        }
        created_.push_back(g);
        // A plain object got its name on creation. A copy is renamed only now, after its inner
        // references were resolved, so those use the template's own name while references in this
        // file use the new one.
        if (o.contains("name") && o.contains("template")) {
            if (!o["name"].is_string()) fail(where + ".name", "expected a string");
            g->setName(o["name"].get<std::string>());
        }
        if (o.contains("tag")) {
            if (!o["tag"].is_string()) fail(where + ".tag", "expected a string");
            g->setTag(o["tag"].get<std::string>());
        }
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) fail(where + ".active", "expected true or false");
            g->setActive(o["active"].get<bool>());
        }
        readTransform(o, *g, where);
        if (o.contains("components")) {
            const json& cs = o["components"];
            if (!cs.is_array()) fail(where + ".components", "expected an array");
            for (std::size_t i = 0; i < cs.size(); ++i) buildComponent(cs[i], *g, where + ".components[" + std::to_string(i) + "]");
        }
        if (o.contains("children")) {
            const json& ch = o["children"];
            if (!ch.is_array()) fail(where + ".children", "expected an array");
            for (std::size_t i = 0; i < ch.size(); ++i) buildObject(ch[i], g, where + ".children[" + std::to_string(i) + "]", depth + 1);
        }
        return g;
    }

    // Sets just the parts that are present. A template copy that gives only "position" keeps the
    // template's rotation and scale.
    void readTransform(const json& o, GameObject& g, const std::string& where) {
        auto vec = [&](const char* key, Vec3 fallback) {
            if (!o.contains(key)) return fallback;
            Vec3 v;
            try {
                FieldIO<Vec3>::read(v, o[key], *this);
            } catch (const FieldError& e) {
                // e.where() is appended to the path, so the message can point inside the value and
                // not just at its key.
                fail(where + "." + key + e.where(), e.what());
            } catch (const json::exception& e) {
                fail(where + "." + key, plainJsonMessage(e.what()));
            }
            return v;
        };
        Transform& t = g.transform();
        if (o.contains("position")) t.setLocalPosition(vec("position", {}));
        if (o.contains("rotation")) t.setLocalEulerAngles(vec("rotation", {}));
        if (o.contains("scale")) t.setLocalScale(vec("scale", {1, 1, 1}));
    }

    // Adds the component and applies "enabled" at once, but leaves "fields" for readFields,
    // because a reference may name an object that is not built yet.
    void buildComponent(const json& c, GameObject& g, const std::string& where) {
        if (!c.is_object()) fail(where, "expected a component description");
        for (auto& [k, v] : c.items())
            if (k != "type" && k != "enabled" && k != "fields") fail(where + "." + k, "unknown key");
        if (!c.contains("type") || !c["type"].is_string()) fail(where + ".type", "expected the component's type name");
        std::string type = c["type"].get<std::string>();
        const ClassInfo* info = ClassRegistry::find(type);
        if (!info || !info->factory) fail(where + ".type", "unknown component type \"" + type + "\"");
        // An object already has its Transform, so an entry of that type sets fields on the
        // existing one instead of adding a second.
        Component* comp = type == "Transform" ? &g.transform() : g.addComponent(type);
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) fail(where + ".enabled", "expected true or false");
            auto* b = dynamic_cast<Behaviour*>(comp);
            if (!b) fail(where + ".enabled", type + " has no enabled flag");
            b->setEnabled(c["enabled"].get<bool>());
        }
        if (c.contains("fields")) {
            if (!c["fields"].is_object()) fail(where + ".fields", "expected an object of field values");
            pending_.push_back({comp, &c["fields"], where + ".fields"});
        }
    }

    // Fields are read once every object exists, so references can point anywhere in the file.
    void readFields() {
        for (auto& p : pending_) {
            const ClassInfo* info = p.component->classInfo();
            // The JSON library's default object type sorts its keys, so a component's fields are
            // set in key order, not in the order written in the file.
            for (auto& [k, v] : p.fields->items()) {
                const FieldBinding* f = info->findField(k);
                std::string where = p.where + "." + k;
                if (!f) fail(where, std::string(info->name) + " has no field \"" + k + "\"");
                try {
                    f->read(*p.component, v, *this);
                } catch (const FieldError& e) {
                    fail(where + e.where(), e.what());
                } catch (const json::exception& e) {
                    // A reader that asked for the wrong type of value.
                    fail(where, plainJsonMessage(e.what()));
                }
            }
        }
        pending_.clear();
    }

    // Splits at the first slash: "GamePlay/Target" looks for a root called "GamePlay" and asks it
    // for "Target", and a deeper remainder is handed on whole. Leading slashes are dropped. The
    // FieldError thrown on failure becomes a SceneError with the field's path in readFields.
    GameObject* resolve(const std::string& path) override {
        std::string_view p(path);
        while (!p.empty() && p.front() == '/') p.remove_prefix(1);
        std::size_t slash = p.find('/');
        std::string_view head = p.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != head) continue;
            if (slash == std::string_view::npos) return r;
            // A root that matches but lacks the child does not end the search, so among roots of
            // the same name the first one that has the rest of the path wins.
            if (GameObject* g = r->childByName(p.substr(slash + 1))) return g;
        }
        throw FieldError("reference \"" + path + "\" resolves to nothing");
    }
    World& world() override { return world_; }

    // Frees everything built so far (after an error).
    void discard() {
        world_.purgeQuietly(roots_);
        roots_.clear();
    }

    World& world_;
    std::string file_;
    const TemplateUse* uses_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> created_;
    std::vector<PendingFields> pending_;
};

// Ties endHold to the end of the scope, so it also runs when a build throws. A template inside a
// scene opens its hold within the scene's, so holds nest.
struct HoldGuard {
    World& w;
    explicit HoldGuard(World& world) : w(world) { w.beginHold(); }
    ~HoldGuard() { w.endHold(); }
};

// Anything the JSON library throws while a file is built is a load error of that file.
[[noreturn]] void rethrowAsSceneError(const std::string& file) {
    try {
        throw;
    } catch (const json::exception& e) {
        throw SceneError(file + ": $: " + plainJsonMessage(e.what()));
    }
}

// Builds the copy without a parent and attaches it at the end. A failed copy thus never touches
// the parent, and references inside the template are searched from its own top object only.
GameObject* buildTemplateWithin(World& world, const Template& t, GameObject* parent, const TemplateUse* outer, int depth) {
    const TemplateUse use{&t, outer};
    Builder b(world, t.source, &use);
    HoldGuard hold(world);
    GameObject* root = nullptr;
    try {
        root = b.buildObject(t.root, nullptr, "$.object", depth);
        // This has to come before readFields, because resolve() searches roots_.
        b.roots_.push_back(root);
        b.readFields();
    } catch (...) {
        // `root` is still null if buildObject threw, so the top object is taken from created_,
        // where an object is recorded ahead of its children. The list is empty if the failure came
        // before that.
        if (!b.created_.empty() && !b.created_.front()->isDead()) world.purgeQuietly(b.created_.front());
        rethrowAsSceneError(t.source);
    }
    if (parent) root->setParent(parent, false);
    return root;
}

}  // namespace

// Returns the top-level objects in file order. Each root starts at depth 0 and enters roots_ once
// its tree is built; fields are read after the last one, so a reference can name a later root.
std::vector<GameObject*> buildScene(World& world, const json& doc, const std::string& file) {
    Builder b(world, file);
    HoldGuard hold(world);
    try {
        if (!doc.is_object()) b.fail("$", "expected an object with \"objects\"");
        for (auto& [k, v] : doc.items())
            if (k != "objects") b.fail("$." + k, "unknown key");
        if (!doc.contains("objects") || !doc["objects"].is_array()) b.fail("$.objects", "expected an array of objects");
        const json& objs = doc["objects"];
        for (std::size_t i = 0; i < objs.size(); ++i)
            b.roots_.push_back(b.buildObject(objs[i], nullptr, "$.objects[" + std::to_string(i) + "]", 0));
        b.readFields();
    } catch (...) {
        // A root that failed half-way is the last object created without a parent.
        const std::unordered_set<GameObject*> roots(b.roots_.begin(), b.roots_.end());
        // created_ also lists children and finished roots; the parent test and the set leave those
        // out, so no root is purged twice.
        for (GameObject* g : b.created_)
            if (!g->isDead() && !g->parent() && !roots.count(g)) b.roots_.push_back(g);
        b.discard();
        rethrowAsSceneError(file);
    }
    return b.roots_;
}

// Starts a fresh chain of uses at depth 0, so cycles and nesting are counted from this template.
GameObject* buildTemplate(World& world, const Template& t, GameObject* parent) {
    return buildTemplateWithin(world, t, parent, nullptr, 0);
}

// Checks only that "object" is present and is an object. Its contents are checked when a copy is
// built, so a wrong key inside shows up then.
std::shared_ptr<const Template> readTemplate(const std::string& path) {
    json doc = readJsonFile(path);
    if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object())
        throw SceneError(path + ": $.object: expected the template's object description");
    auto t = std::make_shared<Template>();
    t->source = path;
    t->root = std::move(doc["object"]);  // a move: copying a deep tree would recurse
    return t;
}

}  // namespace eng
