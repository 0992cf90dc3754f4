#pragma once
// A boost card, authored in assets/data/boosts.json.
#include <string>
#include <vector>

namespace Brenvo::Data {

struct Boost {
  // Ids with a fixed meaning in code.
  static constexpr int kClearBoard = 1;
  static constexpr int kGhostCube = 2;
  static constexpr int kCalmPyramid = 3;
  static constexpr int kRainbowCube = 4;
  static constexpr int kWingedCube = 6;
  // Cards in one offer; the list must keep at least this many boosts that
  // never leave the offers (maxCollect -1 or 0).
  static constexpr int kCardsInOffer = 3;

  int id = 0;
  std::string image;  // sprite name
  std::string title;
  std::string description;
  int affectValue = 0;  // strength, used by the pyramid for kCalmPyramid
  int maxCollect = 0;   // -1 never counted, 0 unlimited, n > 0 offered until collected n times

  // Reads and validates the boost list; throws engine::AssetError naming the
  // file and the field (ids must be unique and positive, and enough boosts
  // uncapped to fill an offer's cards).
  static std::vector<Boost> LoadAll(const std::string& path);
};

}  // namespace Brenvo::Data
