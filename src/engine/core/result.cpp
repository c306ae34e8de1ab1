/*
 * Throws the logic_error for Result, keeping the failure's message in its text.
 */
#include "engine/core/result.h"

#include <stdexcept>

namespace qe {

void ThrowNoValue(const std::string& message) { throw std::logic_error("Result holds no value: " + message); }

}  // namespace qe
