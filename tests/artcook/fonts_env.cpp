// Every test process renders captions with the bundled fonts, as the build does.
#include "raster.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BundledFontsEnv : public ::testing::Environment {
  public:
    void SetUp() override { fonts_ = std::make_unique<artcook::BundledFonts>(ARTCOOK_FONTS); }
    void TearDown() override { fonts_.reset(); }

  private:
    std::unique_ptr<artcook::BundledFonts> fonts_;
};

[[maybe_unused]] ::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new BundledFontsEnv);

}  // namespace
