// The bot's --tasks: what a run plays, and that a typo is refused instead of
// quietly playing some other set of tasks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "task_list.h"

namespace {

struct Case {
  const char* text;
  std::optional<std::vector<int>> tasks;
};

TEST(PlaybotTaskList, ReadsSinglesRangesAndListsAndRefusesTheRest) {
  const std::vector<Case> cases = {
      {"", std::vector<int>{1, 2, 3, 4, 5, 6}},
      {"4", std::vector<int>{4}},
      {"2-4", std::vector<int>{2, 3, 4}},
      {"6,1,3-4", std::vector<int>{1, 3, 4, 6}},
      {"2-3,3-4,2", std::vector<int>{2, 3, 4}},  // overlaps played once
      {"1-6", std::vector<int>{1, 2, 3, 4, 5, 6}},
      {"0", std::nullopt},
      {"7", std::nullopt},
      {"5-7", std::nullopt},
      {"4-2", std::nullopt},
      {"2,", std::nullopt},
      {",2", std::nullopt},
      {"2,,3", std::nullopt},
      {"abc", std::nullopt},
      {"3x", std::nullopt},
      {"-3", std::nullopt},
      {"2-", std::nullopt},
      {"2 - 3", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(playbot::ParseTaskList(c.text, 6), c.tasks) << "--tasks \"" << c.text << '"';
}

}  // namespace
