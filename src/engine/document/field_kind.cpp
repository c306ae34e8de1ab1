/*
 * Turns a JSON object into setters for a registered record, one per key present, which
 * FieldKind::Apply later runs on the record itself.
 */
#include "engine/document/field_kind.h"

namespace qe {

std::vector<FieldSetter> ReadRecordFields(const Json& value, ReadContext& context, std::type_index type) {
  const TypeDecl* record = context.Types().FindRecord(type);
  if (!record) context.Fail("the record type of this field is not registered");
  if (!value.is_object()) context.Fail(ExpectedButGot("an object of " + record->name + " fields", value));
  std::vector<FieldSetter> setters;
  for (const auto& [key, item] : value.items()) {
    // Opened before the lookup so that an unknown key is named in the error's location. A declared
    // field the document omits gets no setter, so its member is left untouched.
    ReadContext::FieldScope scope(context, key);
    const FieldDecl* field = context.Types().FindField(*record, key);
    if (!field) context.Fail("unknown field");
    setters.push_back(field->read(item, context));
  }
  return setters;
}

std::string RecordKindName(const TypeCatalog& types, std::type_index type) {
  const TypeDecl* record = types.FindRecord(type);
  return record ? record->name : "unregistered record";
}

}  // namespace qe
