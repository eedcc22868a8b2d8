#pragma once
// Service calls described as data, sent through the model's host: what the coins, the generation and
// the store share.
#include "common/response.h"
#include "common/service_request.h"

#include <QCoro/QCoroTask>

class EditorModel;

namespace service {
/// Sends r through the host's service client; status 0 when the editor runs without an account.
/// The caller checks that the model still exists before using the answer.
QCoro::Task<Response> call(EditorModel& m, ServiceRequest r);
/// The host's fresh-token step; false without an account.
QCoro::Task<bool> fresh_token(EditorModel& m);
}  // namespace service
