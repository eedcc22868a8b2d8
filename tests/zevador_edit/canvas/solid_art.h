#pragma once
// Test art: flat colours per id, so a pixel tells which image (and which half of it) lies there.
#include "zevador_edit/canvas/map_art.h"

#include <QColor>
#include <QPainter>
#include <map>

class SolidArt : public MapArt {
 public:
  SolidArt() {
    ground_["grass"] = two_tone(128, 76, QColor(40, 160, 60), QColor(40, 160, 60));
    ground_["sand"] = two_tone(128, 76, QColor(220, 200, 90), QColor(220, 200, 90));
    objects_["house"] = two_tone(128, 160, QColor(20, 40, 230), QColor(230, 30, 30));  // blue left, red right
    objects_["ghosty"] = two_tone(128, 160, QColor(255, 255, 255), QColor(255, 255, 255));
    sprites_["hero"] = two_tone(128, 160, QColor(250, 0, 250), QColor(250, 0, 250));
    blank_ = QImage(128, 160, QImage::Format_ARGB32_Premultiplied);
    blank_.fill(Qt::transparent);
  }
  const QImage& ground_art(const std::string& id) override { return find(ground_, id); }
  const QImage& object_art(const std::string& id) override { return find(objects_, id); }
  const QImage& sprite_art(const std::string& ref) override { return find(sprites_, ref); }
  const QImage& blank() const { return blank_; }

 private:
  static QImage two_tone(int w, int h, QColor left, QColor right) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, left);
    p.fillRect(w / 2, 0, w - w / 2, h, right);
    return img;
  }
  const QImage& find(const std::map<std::string, QImage>& m, const std::string& id) const {
    const auto it = m.find(id);
    return it == m.end() ? blank_ : it->second;
  }
  std::map<std::string, QImage> ground_, objects_, sprites_;
  QImage blank_;
};

/// A w by h level of one ground id, no objects, no entities.
inline Json flat_map(int w, int h, const std::string& ground = "grass") {
  Json g = Json::array(), o = Json::array();
  for (int i = 0; i < w * h; ++i) {
    g.push_back(ground);
    o.push_back(nullptr);
  }
  return {{"id", "m"}, {"w", w}, {"h", h}, {"ground", g}, {"objects", o}, {"entities", Json::array()}};
}
