#pragma once
// One part of the frame whose content each rebuild replaces whole.
#include <QPointer>
#include <QString>

class QBoxLayout;
class QScrollArea;
class QWidget;

namespace workspace {
/// Marks a scroll area: a rebuild that brings one of the same object name and key keeps where it was
/// scrolled (a different key, such as another chip, starts at the beginning).
void set_scroll_key(QScrollArea* area, const QString& key);

/// A place in a layout holding one content widget. Replacing it: the old content leaves at once
/// (hidden, deleted after the current event); the keyboard focus stays inside the region on the same
/// control's successor, or waits on `park`, never passing on to another control of the window; the
/// scroll areas inside, and an outer one, keep their place.
class RegionSlot {
 public:
  RegionSlot(QBoxLayout* layout, QWidget* park, int stretch = 0, QScrollArea* outer = nullptr);
  /// Puts fresh where the old content was; nullptr leaves the region empty and takes no room.
  void replace(QWidget* fresh);
  QWidget* content() const { return content_; }

 private:
  QWidget* holder_;
  QBoxLayout* column_;
  QWidget* park_;
  QScrollArea* outer_;
  QPointer<QWidget> content_;
};
}  // namespace workspace
