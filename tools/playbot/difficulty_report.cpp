/*
 * Sorts finished games into tallies per series and task, and turns them into a text table, an
 * accident count and a PNG plot. Add is the one place that changes the tallies; the other methods
 * read them and cover the games added so far. The nested maps keep series and tasks sorted, which
 * gives the order of table rows, curves and legend entries. There is no lock, so games are added
 * from one thread once they have been played. The plot is drawn in memory by a small software
 * canvas and written out as the last step.
 */
#include "difficulty_report.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/font.h"
#include "engine/render/image.h"
#include "engine/render/png.h"

namespace playbot {
namespace {

// Takes its own copy because sorting reorders it and the stored figures must stay as they are. A
// task without a win has no values and shows "-".
std::string Median(std::vector<int> v) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  // An odd count takes the middle value, an even one the mean of the middle two: 3, 5, 8, 9 gives
  // 6.5. The {:g} format prints a whole median without decimals.
  const double m = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
  return fmt::format("{:g}", m);
}

// Every outcome but Won, in column order. The table's heading and its rows both walk this list,
// which keeps them aligned; an outcome not listed here gets no column.
constexpr Outcome kLosses[] = {Outcome::OutOfMoves,   Outcome::FellNearEnd, Outcome::FellThroughFloor,
                               Outcome::FellOffSide,  Outcome::FellFarEnd,  Outcome::FellAfterPush,
                               Outcome::Stuck};

// --- a small plotter on an RGBA image, origin top-left ---

struct Canvas {
  engine::Image image;
  Canvas(int w, int h) : image(w, h) {
    // Sets all four channels, so the canvas starts opaque white. Blend changes only the three
    // colour channels, so alpha stays at 255.
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = 255;
  }
  // Mixes colour c (0 to 1 per channel) over the pixel with weight a, at most 1. Clipping happens
  // here, so the shapes and text may run past the edges. White with c = 0.12 and a = 0.5 gives
  // 127.5 + 15.3, rounded to 143.
  void Blend(int x, int y, glm::vec3 c, float a) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || a <= 0) return;
    std::uint8_t* p = image.Pixel(x, y);
    for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - a) + 255.0f * c[k] * a));
  }
  void Rect(int x0, int y0, int x1, int y1, glm::vec3 c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Blend(x, y, c, 1);
  }
  // A line `width` pixels wide; every `dash` pixels (0: solid) a gap as long.
  void Line(glm::vec2 a, glm::vec2 b, glm::vec3 c, float width, float dash = 0) {
    const float length = glm::distance(a, b);
    // Discs are stamped about half a pixel apart so they join into a stroke: length 10 gives 20
    // steps. At least one step keeps the divisions below valid when both ends coincide.
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
      const float along = length * static_cast<float>(i) / static_cast<float>(steps);
      // With dash 7 the pattern repeats every 14 pixels: 0 to 7 is drawn, the rest up to 14 is
      // skipped. It starts afresh with each call, so each segment of a curve opens with a dash.
      if (dash > 0 && std::fmod(along, 2 * dash) > dash) continue;
      const glm::vec2 p = glm::mix(a, b, static_cast<float>(i) / static_cast<float>(steps));
      Disc(p, width * 0.5f, c);
    }
  }
  void Disc(glm::vec2 centre, float r, glm::vec3 c) {
    for (int y = static_cast<int>(centre.y - r - 1); y <= static_cast<int>(centre.y + r + 1); ++y)
      for (int x = static_cast<int>(centre.x - r - 1); x <= static_cast<int>(centre.x + r + 1); ++x) {
        const float d = glm::distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), centre);
        // Coverage falls from 1 to 0 over one pixel around the rim, which smooths it. For r = 5 a
        // pixel centre at distance 4.5 gets 1, at 5 a half and at 5.5 nothing.
        Blend(x, y, c, std::clamp(r + 0.5f - d, 0.0f, 1.0f));
      }
  }
  // Text with its baseline's left end (align 0), centre (0.5) or right end (1) at `at`.
  void Text(const std::string& text, glm::vec2 at, float size, glm::vec3 c, float align = 0) {
    const engine::FontAtlas& font = engine::DefaultFont();
    if (!font.loaded()) return;
    const engine::Image& atlas = font.atlas();
    float pen = at.x - font.MeasureLine(text, size) * align;
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads.
    for (std::size_t i = 0; i < text.size();) {
      engine::GlyphInfo g;
      if (!font.GlyphOrFallback(engine::FontAtlas::DecodeUtf8(text, i), g)) return;
      const int x0 = static_cast<int>(std::floor(pen + g.quadMin.x * size)), x1 = static_cast<int>(std::ceil(pen + g.quadMax.x * size));
      // Glyph boxes have y pointing up and the image has it pointing down, so quadMax.y gives the
      // top row. Floor and ceil widen the box to whole pixels.
      const int y0 = static_cast<int>(std::floor(at.y - g.quadMax.y * size)), y1 = static_cast<int>(std::ceil(at.y - g.quadMin.y * size));
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const float u = glm::mix(g.uvMin.x, g.uvMax.x, (static_cast<float>(x - x0) + 0.5f) / static_cast<float>(std::max(1, x1 - x0)));
          const float v = glm::mix(g.uvMin.y, g.uvMax.y, (static_cast<float>(y - y0) + 0.5f) / static_cast<float>(std::max(1, y1 - y0)));
          // A u close to 1 can land on atlas.width, one past the last column, hence the clamp.
          const int ax = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
          const int ay = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
          Blend(x, y, c, atlas.Pixel(ax, ay)[3] / 255.0f);
        }
      pen += g.advance * size;
    }
  }
};

}  // namespace

void DifficultyReport::Add(const BotSetup& setup, const BotResult& result) {
  // The lookups create the series and task on first use, so a stored task has at least one game
  // and unplayed tasks have no entry.
  TaskFigures& f = series_[{setup.strategy, setup.cards}][setup.task];
  ++f.games;
  ++f.outcomes[static_cast<std::size_t>(result.outcome)];
  if (result.outcome == Outcome::Won) {
    ++f.wins;
    f.winShots.push_back(result.shots);
    f.winMovesLeft.push_back(result.movesLeft);
  }
}

std::string DifficultyReport::Table(const Series& series) const {
  std::string out = fmt::format("{}, {}\n", StrategyName(series.first), series.second ? "typical cards" : "no cards");
  out += fmt::format("{:>4} {:>5} {:>6} {:>6} {:>6}", "task", "games", "win %", "shots", "left");
  for (Outcome o : kLosses) out += fmt::format(" {:>12}", OutcomeName(o));
  out += '\n';
  auto it = series_.find(series);
  // A series never played gives just its title and column heads.
  if (it == series_.end()) return out;
  for (const auto& [task, f] : it->second) {
    // Widths repeat those of the heading above. Both medians cover won games only, while the loss
    // columns are plain counts.
    out += fmt::format("{:>4} {:>5} {:>6.1f} {:>6} {:>6}", task, f.games, f.WinRate(), Median(f.winShots), Median(f.winMovesLeft));
    for (Outcome o : kLosses) out += fmt::format(" {:>12}", f.outcomes[static_cast<std::size_t>(o)]);
    out += '\n';
  }
  return out;
}

std::pair<int, int> DifficultyReport::Accidents() const {
  int accidents = 0, games = 0;
  for (const auto& [key, tasks] : series_)
    for (const auto& [task, f] : tasks) {
      games += f.games;
      // These are the two outcomes IsPhysicsAccident accepts. The two must stay in step, since
      // main lists accidents with that function and prints this total below them.
      accidents += f.outcomes[static_cast<std::size_t>(Outcome::FellNearEnd)] +
                   f.outcomes[static_cast<std::size_t>(Outcome::FellThroughFloor)];
    }
  return {accidents, games};
}

bool DifficultyReport::WritePlot(const std::string& path) const {
  constexpr int kW = 1400, kH = 760;
  constexpr float left = 90, right = kW - 40, top = 70, bottom = kH - 150;
  Canvas canvas(kW, kH);
  int lastTask = 1;
  for (const auto& [key, tasks] : series_)
    if (!tasks.empty()) lastTask = std::max(lastTask, tasks.rbegin()->first);
  // Task 1 sits on the left edge and the last task on the right: of 21 tasks, task 11 falls at 90
  // + 1270 * 10 / 20 = 725. With a single task the divisor is held at 1.
  auto px = [&](float task) { return left + (right - left) * (task - 1) / static_cast<float>(std::max(1, lastTask - 1)); };
  // Rows count downwards, so a higher rate gives a smaller y: 0 is at 610, 50 at 340 and 100 at
  // 70.
  auto py = [&](float rate) { return bottom - (bottom - top) * rate / 100.0f; };
  const glm::vec3 ink(0.15f, 0.15f, 0.2f), grid(0.88f, 0.88f, 0.92f);
  canvas.Text("Win rate per task", {left, 44}, 30, ink);
  for (int rate = 0; rate <= 100; rate += 10) {
    canvas.Line({left, py(static_cast<float>(rate))}, {right, py(static_cast<float>(rate))}, rate % 50 ? grid : grid * 0.9f, 1.5f);
    canvas.Text(fmt::format("{}%", rate), {left - 12, py(static_cast<float>(rate)) + 7}, 20, ink, 1);
  }
  for (int task = 1; task <= lastTask; ++task) {
    canvas.Line({px(static_cast<float>(task)), bottom}, {px(static_cast<float>(task)), bottom + 6}, ink, 2);
    if (task == 1 || task % 5 == 0 || task == lastTask)
      canvas.Text(std::to_string(task), {px(static_cast<float>(task)), bottom + 30}, 20, ink, 0.5f);
  }
  canvas.Text("task", {(left + right) / 2, bottom + 58}, 22, ink, 0.5f);
  canvas.Line({left, top}, {left, bottom}, ink, 2);
  canvas.Line({left, bottom}, {right, bottom}, ink, 2);
  const glm::vec3 colours[] = {{0.12f, 0.42f, 0.85f}, {0.93f, 0.45f, 0.1f}};
  int legendIndex = 0;
  for (const auto& [key, tasks] : series_) {
    const glm::vec3 c = colours[key.first == Strategy::NearestEqual ? 0 : 1];
    const float dash = key.second ? 7.0f : 0.0f;
    glm::vec2 previous{0.0f};
    bool first = true;
    for (const auto& [task, f] : tasks) {
      const glm::vec2 p(px(static_cast<float>(task)), py(static_cast<float>(f.WinRate())));
      // Joins neighbouring entries of the map, so a task that was not played is bridged by a
      // straight line.
      if (!first) canvas.Line(previous, p, c, 3, dash);
      canvas.Disc(p, key.second ? 3.5f : 5.0f, c);
      previous = p;
      first = false;
    }
    // One strategy a row: without cards, then with them.
    const float lx = left + static_cast<float>(legendIndex % 2) * (right - left) * 0.5f;
    // Two entries share a row: index 2 goes back to the left column, at y = 760 - 62 + 34 = 732.
    const float ly = kH - 62 + 34 * static_cast<float>(legendIndex / 2);
    ++legendIndex;
    canvas.Line({lx, ly - 7}, {lx + 50, ly - 7}, c, 3, dash);
    canvas.Text(fmt::format("{}, {}", StrategyName(key.first), key.second ? "typical cards" : "no cards"), {lx + 60, ly}, 20, ink);
  }
  return engine::WritePng(path, canvas.image);
}

}  // namespace playbot
