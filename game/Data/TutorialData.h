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
  // What the player is to do once the tutorial has closed, shown over the
  // play without the shade until they do it; an empty text: nothing.
  TutorialStep prompt;

  // Throws engine::AssetError naming the file and the field.
  static std::vector<TutorialData> LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
