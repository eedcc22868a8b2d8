#pragma once
// Changing an object of the document tree in place without copying it.
#include "common/json_parse.h"

#include <string>

namespace jr {

/// The value at key of object (made an object first when it is none), added as null at the end
/// when missing. The library's own insert copies every value of a full object as it grows
/// (its entries cannot be moved without throwing), which for a game's def is every level.
Json& member(Json& object, const std::string& key);

}  // namespace jr
