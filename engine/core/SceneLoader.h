#pragma once
// Scene files and templates: JSON descriptions of object trees.
//
//   { "objects": [ { "name": "GamePlay", "tag": "Untagged", "active": true,
//                    "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//                    "components": [ { "type": "Door", "enabled": true,
//                                      "fields": { "speed": 2.5, "target": "GamePlay/Target" } } ],
//                    "children": [ ... ] },
//                  { "template": "Props/Barrel", "name": "Barrel1", "position": [3,0,1] } ] }
//
// A template file holds one object: { "object": { ... } }. References are paths
// of object names from the file's top-level objects.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class World;
class GameObject;

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Template {
    std::string source;   // file it came from, for error messages
    nlohmann::json root;  // the object description
    std::string name() const;
};

struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;  // relative to the data folder
};

// The build list, scenes/build.json: { "scenes": [ { "name": "MainMenu", "file": "MainMenu.json" }, ... ] }
// Each entry's position is its build index.
class SceneCatalog {
public:
    explicit SceneCatalog(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    // Reads build.json once; throws SceneError.
    void ensureLoaded();
    const SceneEntry* byIndex(int index);
    const SceneEntry* byName(std::string_view name);
    int count();
    std::string pathOf(const SceneEntry& e) const { return dataDir_ + "/" + e.file; }

private:
    std::string dataDir_;
    bool loaded_ = false;
    std::vector<SceneEntry> entries_;
};

// Reads and parses a JSON file; throws SceneError naming the file, the JSON path and the byte
// where reading stopped (bad syntax, or a number beyond a double's range).
nlohmann::json readJsonFile(const std::string& path);
// The JSON library's message without its "[json.exception.type_error.302] " prefix.
std::string plainJsonMessage(const char* what);

// Builds the objects of a scene document, held inactive for World::activateTree.
// On an error nothing is left behind and SceneError names the file and the JSON path.
std::vector<GameObject*> buildScene(World& world, const nlohmann::json& doc, const std::string& file);
// Builds one copy of a template under `parent`, held inactive.
GameObject* buildTemplate(World& world, const Template& t, GameObject* parent);
// Checks a template file's shape; throws SceneError.
std::shared_ptr<const Template> readTemplate(const std::string& path);

}  // namespace eng
