#pragma once
// Whether the draw list a UI system would keep is the one it would build
// now. A change made after the list was built in its frame (a late system,
// the end of the frame) is drawn the next frame, as it always was: the UI
// knows it is no longer current, and then there is nothing to compare.
#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"

namespace test {

inline void ExpectDrawListCurrent(engine::ui::UiSystem& ui) {
  if (!ui.drawListCurrent()) return;
  const engine::DrawList2D kept = ui.drawList();
  ui.BuildDrawList(/*evenIfUnchanged=*/true);
  const engine::DrawList2D& fresh = ui.drawList();
  ASSERT_EQ(kept.vertices().size(), fresh.vertices().size());
  for (std::size_t i = 0; i < kept.vertices().size(); ++i) {
    const engine::Vertex2D &a = kept.vertices()[i], &b = fresh.vertices()[i];
    ASSERT_TRUE(a.position == b.position && a.uv == b.uv && a.color == b.color) << "vertex " << i;
  }
  EXPECT_EQ(kept.indices(), fresh.indices());
  ASSERT_EQ(kept.commands().size(), fresh.commands().size());
  for (std::size_t i = 0; i < kept.commands().size(); ++i) {
    EXPECT_EQ(kept.commands()[i].texture, fresh.commands()[i].texture);
    EXPECT_EQ(kept.commands()[i].indexCount, fresh.commands()[i].indexCount);
  }
}

}  // namespace test
