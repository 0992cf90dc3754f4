/*
 * Marks every task named in the text in a table of flags, then reads the flags from 1 upwards,
 * which sorts the tasks and drops repeats in one go. A single bad item rejects the whole text.
 */
#include "task_list.h"

#include <algorithm>
#include <charconv>

namespace playbot {
namespace {

// A whole decimal number filling the text, or nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so "7x" leaves ptr short of the
  // end; a number too big for int sets ec.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<int>> ParseTaskList(std::string_view text, int taskCount) {
  // One extra slot lets a task number be its own index; slot 0 is never set.
  std::vector<bool> chosen(static_cast<std::size_t>(std::max(taskCount, 0)) + 1, false);
  if (text.empty()) std::fill(chosen.begin() + 1, chosen.end(), true);
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (comma != std::string_view::npos && text.empty()) return std::nullopt;  // a trailing comma

    const std::size_t dash = item.find('-');
    const std::optional<int> first = WholeNumber(item.substr(0, dash));
    const std::optional<int> last = dash == std::string_view::npos ? first : WholeNumber(item.substr(dash + 1));
    // Keeps every index below inside the table. It also refuses "3--5", whose second half reads as
    // -5.
    if (!first || !last || *first < 1 || *last > taskCount || *first > *last) return std::nullopt;
    for (int task = *first; task <= *last; ++task) chosen[static_cast<std::size_t>(task)] = true;
  }
  std::vector<int> tasks;
  for (int task = 1; task <= taskCount; ++task)
    if (chosen[static_cast<std::size_t>(task)]) tasks.push_back(task);
  // Reached only with an empty text and no tasks at all, as an accepted item marks at least one.
  if (tasks.empty()) return std::nullopt;
  return tasks;
}

}  // namespace playbot
