// Every game test runs with the game's sorting layers, as the game does from start-up.
#include <gtest/gtest.h>

#include "session/sorting_layer_names.h"

namespace QuilloryHelpers {
namespace {

class SortingLayersEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { RegisterSortingLayers(); }
};

const auto* const kSortingLayers = ::testing::AddGlobalTestEnvironment(new SortingLayersEnvironment);

}  // namespace
}  // namespace QuilloryHelpers
