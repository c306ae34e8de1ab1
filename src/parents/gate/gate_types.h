// The math parental gate (and the birth-year gate of the library), for scene documents.
#pragma once

#include "engine/document/document_type.h"
#include "parents/gate/math_controller.h"
#include "parents/gate/parental_gate.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/gate/paretal_gate_title.h"

namespace ParentalGateMathUtils {

using GateTypes = qe::TypeList<MathController, ParentalGateMath, ParetalGateTitle, StageUtils::ParentalGate>;

}  // namespace ParentalGateMathUtils
