/*
 * Checks class references, which know a class's ancestry and make instances of it, and Assign,
 * which leaves the copying to the source's AssignTo. TSquare descends from TShape, while TColour
 * shares only the base TPersistent with them.
 */
#include "rtl/Persistent.h"

#include <gtest/gtest.h>

#include "rtl/Exception.h"

namespace {

class TShape : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
  int fSize = 0;

 protected:
  void AssignTo(TPersistent& aDest) const override {
    if (auto* dest = dynamic_cast<TShape*>(&aDest)) dest->fSize = fSize;
    else TPersistent::AssignTo(aDest);
  }
};
RAVLO_DEFINE_CLASS(TShape, TPersistent);

class TSquare : public TShape {
 public:
  RAVLO_CLASS_INFO()
};
RAVLO_DEFINE_CLASS(TSquare, TShape);

class TColour : public TPersistent {
 public:
  RAVLO_CLASS_INFO()
};
RAVLO_DEFINE_CLASS(TColour, TPersistent);

TEST(Persistent, ClassReferencesKnowTheirAncestryAndMakeInstances) {
  // Declared for TShape but holding TSquare: Is compares the exact class, and Construct makes a
  // TSquare.
  TClassOf<TShape> shape = ClassOf<TSquare>();
  EXPECT_TRUE(shape.Is<TSquare>());
  EXPECT_FALSE(shape.Is<TShape>());
  EXPECT_TRUE(shape.InheritsFrom<TShape>());
  EXPECT_TRUE(shape.InheritsFrom<TPersistent>());
  std::unique_ptr<TShape> made(shape.Construct());
  ASSERT_TRUE(made);
  EXPECT_TRUE(IsExactly<TSquare>(made.get()));
  EXPECT_FALSE(IsExactly<TShape>(made.get()));
  EXPECT_EQ(made->ClassName(), u"TSquare");
  // For a class outside TShape's line Checked gives a reference that tests as false.
  EXPECT_FALSE(TClassOf<TShape>::Checked(&TColour::ClassInfo));
  EXPECT_TRUE(TClassOf<TShape>::Checked(&TSquare::ClassInfo));
  EXPECT_TRUE(ClassOf<TPersistent>().IsAbstract());
}

TEST(Persistent, AssignAsksTheSourceAndRefusesStrangers) {
  TShape a, b;
  a.fSize = 4;
  b.Assign(a);
  EXPECT_EQ(b.fSize, 4);
  TColour colour;
  try {
    colour.Assign(a);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Cannot assign a TShape to a TColour");
  }
}

}  // namespace
