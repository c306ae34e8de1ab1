// How a type names itself for documents, declared in the type itself so that registering it needs
// nothing but the type:
//
//   class ShelfSlot : public BaseSlot {
//    public:
//     static constexpr qe::DocumentType kDocumentType{"ShelfSlot"};
//     static void Describe(qe::Fields<ShelfSlot>& fields) { fields.Base<BaseSlot>().Field("at", &ShelfSlot::at); }
//     ...
//   registry.Register<ShelfSlot, OtherSlot>();
//
// An enum names itself through a function `DescribeEnum(E)` declared beside it (found through the
// enum's namespace), which `Register<E>()` calls.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace qe {

struct DocumentType {
  enum Use {
    Placed,    // documents place it by name (a component type), or it is a record
    BaseOnly,  // a component base that documents don't place, whose fields its subtypes share
  };
  std::string_view name;
  Use use = Placed;
};

template <class E>
struct EnumDescription {
  std::string_view name;
  std::vector<std::pair<std::string_view, E>> values;  // document name, value
};

// A list of types registered together, such as one game's components; lists may hold lists.
template <class... T>
struct TypeList {};

}  // namespace qe
