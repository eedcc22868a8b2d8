#pragma once
// The game definition the title tools draw a look with: the look's own built-in texts and accent.
#include "common/json_read.h"
#include "zevador_edit/title/look.h"

#include <QSize>
#include <QString>

/// A game definition that shows the built-in preset of the look.
Json title_sample_def(const QString& look);
/// One frame of the look at W x H and time t for that definition.
title::Frame title_sample_frame(const QString& look, int W, int H, double t, const Json& def);
/// A canvas size written WIDTHxHEIGHT, each 1 to 16384; an empty size when it is not one.
QSize canvas_size_arg(const QString& s);
