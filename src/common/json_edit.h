#pragma once
// Changing the document tree in place: adding keys without copying, freeing without allocating.
#include "common/json_parse.h"

#include <string>

namespace jr {

/// The value at key of object (made an object first when it is none), added as null at the end
/// when missing. The library's own insert copies every value of a full object as it grows
/// (its entries cannot be moved without throwing), which for a game's def is every level.
Json& member(Json& object, const std::string& key);

/// Empties v's lists and objects from the innermost out. The library's destructor allocates a list
/// of a container's children to free them, so freeing a tree can fail for want of memory; after
/// release nothing left needs any.
void release(Json& v);

}  // namespace jr
