#pragma once
// Route areas of the service; each registers its handlers on the server.
#include "server/service.h"

void add_auth_routes(httplib::Server& svr, Service& s);
void add_device_routes(httplib::Server& svr, Service& s);
void add_game_routes(httplib::Server& svr, Service& s);
void add_history_routes(httplib::Server& svr, Service& s);
void add_asset_routes(httplib::Server& svr, Service& s);
void add_shop_routes(httplib::Server& svr, Service& s);
void add_page_routes(httplib::Server& svr, Service& s);
