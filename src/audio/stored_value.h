// The stored form of a saved value (the text kept in the preferences): the Base64 of a binary
// serialization record stream whose root object is the boxed value. Byte for byte, a bool is
//
//   00 01000000 FFFFFFFF 01000000 00000000       header: root id 1, header id -1, version 1.0
//   04 01000000 0E "System.Boolean"              system class with members and types, object id 1
//   01000000 07 "m_value" 00 01                  one member, a primitive of type 1 (Boolean)
//   01 (true) or 00 (false)
//   0B                                           message end
//
// 53 bytes; a float is the same with 0D "System.Single", primitive type 11 (Single) and the value as
// 4 bytes of an IEEE-754 single, little-endian: 55 bytes. Stores written by earlier versions of the
// game hold exactly these texts, so the form must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace StageUtils::SoundManager::Audio {

std::string EncodeStoredValue(bool value);
std::string EncodeStoredValue(float value);

// The value of a stored text; empty when the text is not the stored form of a value of that type.
// A Boolean byte other than 0 reads as true.
std::optional<bool> DecodeStoredBool(std::string_view text);
std::optional<float> DecodeStoredFloat(std::string_view text);

}  // namespace StageUtils::SoundManager::Audio
