#pragma once
class EditorModel;

namespace create {
/// Asks the service for the coin balance and shows it in the coin pill, without waiting.
void _load_me(EditorModel& m);
}  // namespace create
