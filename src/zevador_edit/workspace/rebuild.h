#pragma once
class QLayout;

/// Empties a layout the way panels rebuild: its widgets leave at once (hidden, detached) and are
/// deleted after the current event, since the control whose handler asked may be among them.
void clear_layout(QLayout* layout);
