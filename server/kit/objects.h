#pragma once
// The house kit's objects: name, category, whether they block the way, and their picture.
#include "server/kit/stage.h"

#include <string>
#include <vector>

struct ObjectKind {
  const char* id;
  const char* name;
  const char* cat;
  bool block;
  void (*draw)(Stage&);
};

/// Every object, in the order the shelf shows them.
const std::vector<ObjectKind>& object_kinds();
/// The picture of an object in a view, 128 by 160.
std::string object_svg(const ObjectKind& o, View view);
