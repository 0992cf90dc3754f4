#pragma once
// Every pool template's id, in one place. Level data names its pieces by these
// numbers (a placed object's prefabID), so the values never change.
namespace Brenvo::Data {

struct TemplateId {
  enum : int {
    Cube = 2,
    MergeBurst = 3,
    LaserBeam = 6,
    LaserParticle = 7,
    Explosion = 8,
    FloatingText = 10,
    FallSplash = 11,
    Board = 20,
    Shooter = 21,
    Pyramid = 22,
    FailTrigger = 23,
    // The idle island's resources and notices.
    IslandLog = 40,
    IslandStone = 41,
    IslandGold = 42,
    IslandPumpkin = 43,
    IslandNotice = 44,
  };
};

}  // namespace Brenvo::Data
