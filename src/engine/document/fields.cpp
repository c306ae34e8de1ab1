/*
 * Appends a field declaration to a type once its name has passed the checks.
 */
#include "engine/document/fields.h"

#include <stdexcept>

namespace qe {

void AddFieldDecl(TypeDecl& type, FieldDecl field) {
  // Only component types reserve these names; a record may have a field called "type" or
  // "enabled".
  const bool reserved = type.isComponent && (field.name == "type" || field.name == "enabled");
  if (field.name.empty() || reserved) throw std::logic_error(type.name + ": '" + field.name + "' can't name a field");
  for (const FieldDecl& existing : type.fields)
    if (existing.name == field.name)
      throw std::logic_error(type.name + ": the field '" + field.name + "' is declared twice");
  type.fields.push_back(std::move(field));
}

}  // namespace qe
