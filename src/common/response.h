#pragma once
#include "common/json_read.h"

/// What every service call through the launcher yields: the HTTP status (0 without an answer)
/// and the body when it is a JSON object, else an empty object.
struct Response {
  int code = 0;
  Json data = Json::object();
};
