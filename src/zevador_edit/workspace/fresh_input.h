#pragma once
// Controls made by a rebuild never act on input that happened before they existed.
class QWidget;

namespace workspace {
/// Marks w and what it holds as made now. The second press of a double click whose first press
/// came before then is dropped, so a control that appeared under the pointer between the two
/// presses is not pressed by the second. The first call installs the application's filter.
void made_by_rebuild(QWidget* w);
}  // namespace workspace
