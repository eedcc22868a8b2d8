#pragma once
// The device-link pages: a person approves a code shown in the Game Launcher.
#include <string>

/// The approval form with code and email prefilled, and a one-line message above it when given.
std::string link_form_page(const std::string& code, const std::string& email, const std::string& message);
/// The page shown once a code is approved.
std::string link_done_page();
/// Content security policy of the link pages: no scripts, forms post only here.
const std::string& link_page_csp();
