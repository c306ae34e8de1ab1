// Reads the math parental gate as a grown-up does: from what it shows. The gate is the hierarchy
// that holds its ten keys, sibling objects named "0" to "9"; the sum is read from the digit pictures
// of its problem line (images whose sprites are named "gate-digit-N", outside the keys), left to
// right: four digits, two two-digit numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace quillory {

struct ShownGate {
  std::vector<qe::GameObject*> keys;  // index = digit
  std::vector<int> problemDigits;     // left to right, as shown
  // The keys to tap for the sum of the two numbers shown, in order.
  std::vector<qe::GameObject*> KeysOfSum() const;
};

// The gate on the screen now, or why none can be read ("no parental gate keys", "the problem line
// shows 3 digits, not 4").
qe::Result<ShownGate> ReadShownGate(qe::Engine& engine);

}  // namespace quillory
