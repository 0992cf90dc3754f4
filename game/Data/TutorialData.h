#pragma once
// Steps of one tutorial, authored in assets/data/tutorials.json.
#include <string>
#include <vector>

namespace Brenvo::Data {

struct TutorialStep {
  std::string text;
  std::string target;  // name of the object the step points at; empty: none
  // What moves the step on, under its text; empty: a tap, which is the usual.
  std::string hint;
};

struct TutorialData {
  std::string name;
  std::vector<TutorialStep> steps;

  // Throws engine::AssetError naming the file and the field.
  static std::vector<TutorialData> LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
