#pragma once
class Editor;
class QWidget;

/// The generation card of the shelf: prompt field and the price button (or "DRAWING...").
QWidget* _gen_card(Editor& ed);
