// The layer's start-up and shut-down around all tests of this program, as a module's
// start-up and shut-down would run them.
#include <gtest/gtest.h>

#include "Application.h"

namespace {
class TFormsEnvironment : public testing::Environment {
 public:
  void SetUp() override { InitializeForms(); }
  void TearDown() override { FinalizeForms(); }
};

testing::Environment* const gFormsEnvironment = testing::AddGlobalTestEnvironment(new TFormsEnvironment);
}  // namespace
