#pragma once
// A service call described as data, so the rules that make it can be tested without a network.
#include "common/json_read.h"

#include <QString>

struct ServiceRequest {
  QString method;       // "GET", "POST", "DELETE"
  QString path;         // below GAPI, already escaped: "/shop?tag=nature"
  Json body = Json();   // null sends no body
};
