/*
 * Reads the tutorials asset into plain records, checking each field as it goes. Entries are
 * handled in file order, and a tutorial joins the result only after its steps, its optional prompt
 * and its name have passed. The first problem ends the whole load, so callers never get a partial
 * list.
 */
#include "Data/TutorialData.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/json.h"

namespace Brenvo::Data {

std::vector<TutorialData> TutorialData::LoadAll(const std::string& path) {
  const engine::Json root = engine::LoadJsonAsset(path);
  const engine::Json& list = engine::RequireMember(root, "tutorials", path, "");
  if (!list.is_array()) engine::ThrowAssetError(path, "tutorials", "expected an array");
  std::vector<TutorialData> out;
  std::unordered_set<std::string> names;  // a linear repeat check: a list can be long
  for (std::size_t i = 0; i < list.size(); ++i) {
    // These paths build up as the nesting deepens, so an error can point at
    // "tutorials[1].steps[0].text".
    const std::string where = fmt::format("tutorials[{}]", i);
    TutorialData t;
    t.name = engine::RequireString(list[i], "name", path, where);
    const engine::Json& steps = engine::RequireMember(list[i], "steps", path, where);
    if (!steps.is_array() || steps.empty()) engine::ThrowAssetError(path, where + ".steps", "expected a non-empty array");
    for (std::size_t s = 0; s < steps.size(); ++s) {
      const std::string stepWhere = fmt::format("{}.steps[{}]", where, s);
      TutorialStep step;
      step.text = engine::RequireString(steps[s], "text", path, stepWhere);
      if (step.text.empty()) engine::ThrowAssetError(path, stepWhere + ".text", "must not be empty");
      // Optional members are looked for first because RequireString insists on them; an absent one
      // leaves the field empty, which means no target or the usual tap.
      if (steps[s].contains("target")) step.target = engine::RequireString(steps[s], "target", path, stepWhere);
      if (steps[s].contains("hint")) step.hint = engine::RequireString(steps[s], "hint", path, stepWhere);
      t.steps.push_back(std::move(step));
    }
    if (list[i].contains("prompt")) {
      const std::string promptWhere = where + ".prompt";
      const engine::Json& prompt = list[i]["prompt"];
      if (!prompt.is_object()) engine::ThrowAssetError(path, promptWhere, "expected an object");
      t.prompt.text = engine::RequireString(prompt, "text", path, promptWhere);
      if (t.prompt.text.empty()) engine::ThrowAssetError(path, promptWhere + ".text", "must not be empty");
      if (prompt.contains("target")) t.prompt.target = engine::RequireString(prompt, "target", path, promptWhere);
    }
    // The set takes its own copy of the name, and must do so before the move below empties t.
    if (!names.insert(t.name).second) engine::ThrowAssetError(path, where + ".name", "duplicate tutorial name " + t.name);
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace Brenvo::Data
