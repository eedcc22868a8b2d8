#pragma once
// A service call described as data, sent through the editor's host.
#include "common/response.h"
#include "common/service_request.h"

#include <QCoro/QCoroTask>

class Editor;

/// Sends r through the host's service client; status 0 when the editor runs without an account.
/// The caller checks that the editor still exists before using the answer.
QCoro::Task<Response> host_call(Editor& ed, ServiceRequest r);
/// The host's fresh-token step; false without an account.
QCoro::Task<bool> host_token(Editor& ed);
