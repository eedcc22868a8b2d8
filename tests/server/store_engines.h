#pragma once
// Fresh, empty stores of each engine for tests that talk to the Store directly.
#include "server/store.h"

#include <memory>
#include <string>
#include <vector>

/// One store under test with what keeps it (a temporary file or database), removed at the end.
class StoreUnderTest {
 public:
  /// A fresh store of engine ("sqlite" or "postgresql", a new database on the tests' server);
  /// check ok() before use.
  explicit StoreUnderTest(const std::string& engine);
  ~StoreUnderTest();
  StoreUnderTest(const StoreUnderTest&) = delete;
  StoreUnderTest& operator=(const StoreUnderTest&) = delete;

  bool ok() const { return store_ != nullptr; }
  Store& operator*() const { return *store_; }
  Store* operator->() const { return store_.get(); }
  /// Where the engine keeps it: the SQLite file, or PostgreSQL's connection string.
  const std::string& where() const { return where_; }
  /// A second store on the same database, as another process or instance would open it.
  std::unique_ptr<Store> another() const;
  /// Takes the database out of the store's reach (the file moved away; the database renamed and
  /// its sessions ended), and brings it back.
  void take_away();
  void bring_back();

 private:
  struct Keep;
  std::unique_ptr<Keep> keep_;
  std::string where_;
  std::unique_ptr<Store> store_;
};

/// The engines every contract test runs on.
std::vector<std::string> store_engines();
