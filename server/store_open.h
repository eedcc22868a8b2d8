#pragma once
// The engine the command line names.
#include "server/options.h"
#include "server/store.h"

#include <memory>

/// Opens the SQLite file or connects to PostgreSQL, schema brought up to date; throws with a
/// one-line reason when it cannot.
std::unique_ptr<Store> open_store(const Options& o);
