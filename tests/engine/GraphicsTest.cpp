/*
 * Checks vector drawing by its results: the triangles it is cut into, hit tests, bounds, and
 * pixels from the CPU renderer. Summed triangle areas are compared with areas worked out by
 * formula, which shows both gaps and overlaps. The later tests cover how a change marks the owning
 * object dirty and how drawings shared between shapes part when one of them is edited.
 */
#include <gtest/gtest.h>

#include "engine/display/Graphics.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/CpuRenderer.h"

namespace rf {
namespace {

// Area covered by the triangles, to check tessellation against the shape's own area.
double area(const std::vector<ShapeVertex>& v) {
  double sum = 0;
  // Every three vertices form a triangle, whose area is half the absolute cross product of two
  // edges. Absolute values keep winding from mattering and make overlaps count twice. Writing i +
  // 2 < size also avoids the unsigned wrap that size - 2 would give on an empty list.
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    sum += std::abs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                    (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
           2;
  }
  return sum;
}

TEST(Graphics, FillsEvenOddWithHolesAndHitsByShape) {
  Graphics g;
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, 100, 100);
  g.drawRect(25, 25, 50, 50);  // the same fill: a hole
  g.endFill();
  EXPECT_NEAR(area(g.triangles()), 100 * 100 - 50 * 50, 1e-6);
  EXPECT_TRUE(g.hit({10, 10}));
  EXPECT_FALSE(g.hit({50, 50}));
  EXPECT_EQ(g.bounds(), (Rect{0, 0, 100, 100}));
}

TEST(Graphics, CurvesCirclesAndStrokes) {
  // The points lie close to the edge on either side: for the circle of radius 10, (7, 7) is 9.9
  // from the centre and (8, 8) is 11.3. Areas need a tolerance because curves are cut into
  // straight pieces. The rounded corners remove (4 - pi) * 10 * 10, so the argument 20 is a
  // corner's diameter.
  struct Case {
    const char* what;
    void (*draw)(Graphics&);
    double area, tolerance;
    Point inside, outside;
  } cases[] = {
      {"circle", [](Graphics& g) { g.drawCircle(0, 0, 10); }, 314.159, 3, {7, 7}, {8, 8}},
      {"round rect",
       [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 20); },
       100 * 50 - (4 - 3.14159) * 100,
       40,
       {50, 1},
       {0.5, 0.5}},
      // A quadratic bump over a base of 20: area 2/3 * base * height (height = half the control's).
      {"curve",
       [](Graphics& g) {
         g.moveTo(0, 0);
         g.curveTo(10, -20, 20, 0);
         g.lineTo(0, 0);
       },
       2.0 / 3 * 20 * 10,
       2,
       {10, -5},
       {10, -11}},
  };
  for (const Case& c : cases) {
    Graphics g;
    g.beginFill(0);
    c.draw(g);
    g.endFill();
    EXPECT_NEAR(area(g.triangles()), c.area, c.tolerance) << c.what;
    EXPECT_TRUE(g.hit(c.inside)) << c.what;
    EXPECT_FALSE(g.hit(c.outside)) << c.what;
  }
  Graphics line;
  // A thickness of 4 reaches 2 to each side of the line and 2 past both ends, which makes the
  // bounds 104 by 4 and puts the edge between 1.9 and 2.1.
  line.lineStyle(4, 0xFF0000);
  line.moveTo(0, 0);
  line.lineTo(100, 0);
  EXPECT_TRUE(line.hit({50, 1.9}));
  EXPECT_FALSE(line.hit({50, 2.1}));
  EXPECT_EQ(line.bounds(), (Rect{-2, -2, 104, 4}));
  EXPECT_NEAR(area(line.triangles()), 104 * 4, 1e-6);  // square ends

  // A closed outline is one band with mitred corners and nothing drawn twice, so a translucent
  // border stays even.
  Graphics border;
  // The band lies between an outer 104 by 54 and an inner 96 by 46 rectangle, 1200 in area;
  // corners drawn twice would raise the sum.
  border.lineStyle(4, 0xFFFFFF, 0.5);
  border.drawRect(0, 0, 100, 50);
  EXPECT_NEAR(area(border.triangles()), 104 * 54 - 96 * 46, 1e-6);
}

TEST(Graphics, ChangesRedrawTheOwner) {
  Sprite s;
  // Cleared first, so that the flag seen below can come only from the drawing calls.
  s.clearDirty();
  s.graphics().beginFill(0x00FF00);
  s.graphics().drawRect(0, 0, 4, 4);
  EXPECT_TRUE(s.dirty());
  Image out(4, 4);
  drawInto(out, s);
  EXPECT_EQ(out.pixel(2, 2), (Rgba{0, 255, 0, 255}));
  s.graphics().clear();
  Image empty(4, 4);
  drawInto(empty, s);
  EXPECT_EQ(empty.pixel(2, 2), (Rgba{}));
}

TEST(Graphics, ASharedDrawingIsCopiedAtTheFirstChangeOfEitherSharer) {
  Graphics designed;
  designed.beginFill(0xFF0000);
  designed.drawCircle(10, 10, 10);
  Shape a, b;
  a.graphics().shareFrom(designed);
  b.graphics().shareFrom(designed);
  // Equal addresses prove that both shapes read one triangle list, not two equal ones.
  EXPECT_EQ(&a.graphics().triangles(), &b.graphics().triangles()) << "cut once for both";
  a.clearDirty();
  // The first change gives a its own copy, with the circle still in it, and the rectangle widens
  // that copy from 20 to 40. The dirty flag must be set on a even though its drawing came from
  // elsewhere.
  a.graphics().beginFill(0x00FF00);
  a.graphics().drawRect(0, 0, 40, 5);
  EXPECT_TRUE(a.dirty());
  EXPECT_DOUBLE_EQ(a.width(), 40);
  EXPECT_DOUBLE_EQ(b.width(), 20) << "the other sharer keeps the drawing";
  EXPECT_DOUBLE_EQ(designed.bounds()->width, 20);
  b.graphics().clear();
  EXPECT_TRUE(b.graphics().empty());
  EXPECT_FALSE(designed.empty());
}

}  // namespace
}  // namespace rf
