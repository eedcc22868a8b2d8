#pragma once
// Start-up speed without the smoke run's screenshot wait: with GL_FIRST_PAINT set in the
// environment, the time from start to the window's first painted frame goes to standard error
// ("first paint: 41.3 ms") and the program quits.
class QElapsedTimer;
class QWidget;

/// Watches window when GL_FIRST_PAINT is set; since was started as the program began.
void report_first_paint(QWidget* window, const QElapsedTimer& since);
