#pragma once
// The multisampled framebuffer a frame is drawn into, resolved into the
// window's back buffer at the end of the frame. The window itself asks for no
// multisampling or depth: a multisampled window takes the driver far longer
// to open than a plain one, and the window should show its first frame at
// once. The resolve is a program of our own (the mean of each pixel's samples,
// as a resolving blit gives) so the driver's compiled copy of it is kept
// between runs with the others; a software driver's blit would compile its
// own shader in every run. Made on the first frame and remade when the
// drawable's size changes. Needs the GL context current.
namespace engine::gl {

class ProgramCache;

class SceneTarget {
 public:
  explicit SceneTarget(int samples) : samples_(samples) {}
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Links the resolving program; false when it does not link.
  bool Init(ProgramCache& programs);
  // Binds the target for drawing a frame of `width` x `height` pixels; false
  // (logged once) when the driver cannot make it, and the window's own buffer
  // is bound instead.
  bool Bind(int width, int height);
  // Resolves the frame into the window's back buffer and leaves that buffer
  // bound, so reading back and swapping see the frame. Changes the bound
  // program, vertex array, texture unit 0 and the blend, depth, cull and
  // scissor switches.
  void Resolve();

 private:
  void Free();

  int samples_;
  int width_ = 0, height_ = 0;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  unsigned program_ = 0, vao_ = 0;
  int samplesUniform_ = -1, sceneUniform_ = -1;
  int samplesMade_ = 0;
  bool failed_ = false;
};

}  // namespace engine::gl
