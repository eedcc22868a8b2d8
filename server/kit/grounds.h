#pragma once
// The house kit's grounds: what each is called, whether players walk on it, and its picture.
#include "server/kit/surface.h"

#include <string>
#include <vector>

struct GroundKind {
  const char* id;
  const char* name;
  bool walk;
  void (*draw)(Surface&);
};

/// Every ground, in the order the shelf shows them.
const std::vector<GroundKind>& ground_kinds();
/// The picture of a ground in a view: 128 by 76 isometric, 128 by 64 top-down.
std::string ground_svg(const GroundKind& g, View view);
