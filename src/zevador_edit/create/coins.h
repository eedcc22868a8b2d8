#pragma once
class Editor;

/// Asks the service for the coin balance and fills the coin pill with it, without waiting.
void _load_me(Editor& ed);
