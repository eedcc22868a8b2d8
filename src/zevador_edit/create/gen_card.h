#pragma once
class EditorModel;
class QWidget;

namespace create {
/// The generation card of the shelf: prompt field and the price button (or "DRAWING...").
QWidget* _gen_card(EditorModel& m);
}  // namespace create
