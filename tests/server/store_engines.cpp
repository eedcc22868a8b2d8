#include "server/store_engines.h"

#include "server/sqlite_store.h"

#include <QFile>
#include <QTemporaryDir>

struct StoreUnderTest::Keep {
  QTemporaryDir dir;
};

StoreUnderTest::StoreUnderTest(const std::string& engine) : keep_(std::make_unique<Keep>()) {
  if (engine == "sqlite") {
    where_ = keep_->dir.filePath("store.db").toStdString();
    store_ = std::make_unique<SqliteStore>(where_);
  }
}

StoreUnderTest::~StoreUnderTest() { store_.reset(); }

void StoreUnderTest::take_away() {
  QFile::rename(QString::fromStdString(where_), QString::fromStdString(where_ + ".away"));
}

void StoreUnderTest::bring_back() {
  QFile::rename(QString::fromStdString(where_ + ".away"), QString::fromStdString(where_));
}

std::vector<std::string> store_engines() { return {"sqlite"}; }
