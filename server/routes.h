#pragma once
// Route areas of the service; each registers its handlers on the server.
#include "server/service.h"

void add_auth_routes(http::Router& svr, Service& s);
void add_device_routes(http::Router& svr, Service& s);
void add_game_routes(http::Router& svr, Service& s);
void add_history_routes(http::Router& svr, Service& s);
void add_asset_routes(http::Router& svr, Service& s);
void add_shop_routes(http::Router& svr, Service& s);
void add_page_routes(http::Router& svr, Service& s);
