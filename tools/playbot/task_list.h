// Which tasks a bot run plays, from the command line's --tasks.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace playbot {

// "A", "A-B" or a comma list of them ("3,7-9,12"), every task from 1 to
// taskCount. Gives the tasks in ascending order without repeats, or nothing
// when any item is malformed or out of range, so a typo never quietly plays
// some other set of tasks. An empty text means every task.
std::optional<std::vector<int>> ParseTaskList(std::string_view text, int taskCount);

}  // namespace playbot
