/*
 * Checks tweens combined into sequences: the order and timing of their parts, looping, killing,
 * and the loss of an object halfway. Parts are placed one after another, beside the previous one
 * or at a fixed time, and the whole then advances with the fixture's frames. Callbacks write to a
 * journal with the frame number, so one comparison covers both order and timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenHandle;
using test::TweenFixture;
using ::testing::ElementsAre;

namespace {

// Journal entries carry the game time at which they happened, in frames.
struct Journal {
  engine::Runtime& rt;
  std::vector<std::string> lines;
  // The frame number is read when the callback runs, not when it is made. The callback keeps a
  // pointer to this journal, which therefore has to outlive the last frame that may call it.
  std::function<void()> Note(std::string what) {
    return [this, what] { lines.push_back(what + "@" + std::to_string(rt.time().frameCount)); };
  }
};

}  // namespace

TEST_F(TweenFixture, SequenceRunsAppendedTweensInOrderWithCallbacksBetween) {
  engine::Transform& t = NewObject();
  Journal j{runtime, {}};
  Tween::Sequence(runtime)
      .Append(Tween::MoveLocal(t, {0, 3, 0}, 1.0f).OnStart(j.Note("up")).OnComplete(j.Note("upDone")))
      .AppendCallback(j.Note("between"))
      .Append(Tween::RotateLocal(t, {0, 360, 0}, 0.5f, RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetEase(Ease::OutBack)
                  .OnStart(j.Note("turn")))
      .Append(Tween::JumpLocal(t, {0, 0, 5}, 0.5f, 1, 1.0f).OnStart(j.Note("jump")))
      .OnComplete(j.Note("done"));
  // Frame 30 of the 60 that the move takes, so only the first part has acted.
  Run(0.5f);
  EXPECT_GT(t.localPosition().y, 1.0f);
  EXPECT_EQ(t.localPosition().z, 0.0f);  // the jump has not started
  // Brings the total to 156 frames, a little past the end at frame 150.
  Run(2.1f);
  // Frames: 60 per second; the move ends at frame 60, the turn at 90, the jump
  // (starting at 90) at 150.
  EXPECT_THAT(j.lines, ElementsAre("up@1", "upDone@60", "between@60", "turn@60", "jump@90", "done@150"));
  EXPECT_EQ(t.localPosition(), glm::vec3(0, 0, 5));
}

TEST_F(TweenFixture, SequenceJoinInsertIntervalAndNestedDelay) {
  engine::Transform& a = NewObject("a");
  engine::Transform& b = NewObject("b");
  Journal j{runtime, {}};
  const TweenHandle seq = Tween::Sequence(runtime)
                              .AppendInterval(0.5f)
                              .Append(Tween::MoveLocal(a, {1, 0, 0}, 0.5f).OnStart(j.Note("a")))
                              .Join(Tween::MoveLocal(b, {1, 0, 0}, 0.25f).SetDelay(0.25f).OnStart(j.Note("b")))
                              .InsertCallback(0.1f, j.Note("early"))
                              .Insert(2.0f, Tween::Scale(a, 2.0f, 0.5f).OnStart(j.Note("late")));
  // The inserted scale sets the length: it starts at 2.0 and lasts 0.5, well after the appended
  // part has ended at 1.0.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Run(3.0f);
  // The joined tween starts together with the one before it, at 0.5 s, and its own delay of 0.25 s
  // moves it to 0.75 s, which is frame 45. The callback inserted at 0.1 s falls on frame 6
  // although it was added after both.
  EXPECT_THAT(j.lines, ElementsAre("early@6", "a@30", "b@45", "late@120"));
}

TEST_F(TweenFixture, SequenceRestartLoopsRewindItsContent) {
  engine::Transform& t = NewObject();
  int between = 0, loopsDone = 0;
  Tween::Sequence(runtime)
      .Append(Tween::MoveLocal(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++between; })
      .Append(Tween::MoveLocal(t, {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnStepComplete([&] { ++loopsDone; });
  // One loop lasts 1 s, so this is 0.25 s into the second: halfway through the first move, with
  // the y of the second move rewound to 0.
  Run(1.25f);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);  // second loop, first half, from the start again
  EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-3f);
  Run(1.0f);
  // The callback between the moves belongs to the content, so it runs again in each loop.
  EXPECT_EQ(between, 2);
  EXPECT_EQ(loopsDone, 2);
  EXPECT_EQ(t.localPosition(), glm::vec3(1, 1, 0));
}

TEST_F(TweenFixture, KillingASequenceByTargetOfItsContent) {
  engine::Transform& t = NewObject();
  bool done = false;
  Tween::Sequence(runtime).Append(Tween::MoveLocal(t, {1, 0, 0}, 1.0f)).OnComplete([&] { done = true; });
  Run(0.5f);
  // The sequence was given no target of its own and is found through the move inside it. It counts
  // as one tween, and completing it also runs the sequence's own OnComplete.
  EXPECT_EQ(tweens.KillByTarget(t.gameObject(), true), 1);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(TweenFixture, SequenceSkipsContentWhoseObjectWasDestroyed) {
  engine::Transform& gone = NewObject("gone");
  engine::Transform& kept = NewObject("kept");
  bool done = false;
  Tween::Sequence(runtime)
      .Append(Tween::MoveLocal(gone, {1, 0, 0}, 0.5f))
      .Append(Tween::MoveLocal(kept, {1, 0, 0}, 0.5f))
      .OnComplete([&] { done = true; });
  Run(0.25f);
  // The object goes while its move is halfway. The sequence still has to reach the second move and
  // complete within the next second.
  runtime.Destroy(&gone.gameObject());
  Run(1.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(kept.localPosition(), glm::vec3(1, 0, 0));
}
