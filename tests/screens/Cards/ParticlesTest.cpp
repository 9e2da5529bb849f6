// The profession particles: how many rise, where new ones start, and the stream that never ends.
#include "CardsFixture.h"
#include "screens/Particles/Particles.h"

namespace rf {
namespace {

using ParticlesTest = CardsFixture;

TEST_F(ParticlesTest, TheCountGrowsWithTheLevel) {
  struct Case {
    double level;
    int count;
  };
  const Case cases[] = {{1, 7}, {2, 9}, {5, 14}, {10, 21}};
  for (const auto& c : cases) EXPECT_EQ(Particles::countFor(c.level), c.count) << c.level;
}

TEST_F(ParticlesTest, AParticleAtTheTopIsReplacedFromTheBottom) {
  cosmetic.set({0.5});
  auto p = make<Particles>("Particles");
  auto u = unit(1, "UNIT1", "SHAMAN");
  p->init(u);
  ASSERT_EQ(p->particles().size(), 7u);
  EXPECT_TRUE(p->visible());
  EXPECT_EQ(p->particles()[0]->y(), 20 + 155) << "scattered over the height";
  run(20 * 175 / 316.0 * 1000 + 50);
  ASSERT_EQ(p->particles().size(), 7u);
  EXPECT_GE(p->particles().back()->y(), 300) << "the new one starts at the bottom";
  p->init(u);  // the same card, no more particles: nothing changes
  EXPECT_EQ(p->particles().size(), 7u);
  p->init(unit(1));
  EXPECT_TRUE(p->particles().empty());
  EXPECT_FALSE(p->visible());
}

}  // namespace
}  // namespace rf
