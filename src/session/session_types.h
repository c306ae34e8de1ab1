// The session model's types that scene documents can name: the enums Pack and Level.
#pragma once

#include "engine/document/document_type.h"
#include "session/level.h"
#include "session/pack.h"

namespace QuilloryHelpers {

using SessionTypes = qe::TypeList<Pack, Level>;

}  // namespace QuilloryHelpers
