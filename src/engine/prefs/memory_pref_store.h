#pragma once
// Preferences held in memory only: the default store of tests and of runs without a data folder.
// One key space: setting an integer under a key that held text replaces the text, and back.
#include <map>
#include <string>

#include "platform/services.h"

namespace kelso {

class MemoryPrefStore : public PrefStore {
 public:
  using IntMap = std::map<std::string, int>;
  using StringMap = std::map<std::string, std::string>;

  MemoryPrefStore() = default;
  MemoryPrefStore(IntMap ints, StringMap strings);

  int getInt(const std::string& key, int def) const override;
  std::string getString(const std::string& key, const std::string& def) const override;
  bool hasKey(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  void setString(const std::string& key, const std::string& value) override;

  const IntMap& ints() const { return ints_; }
  const StringMap& strings() const { return strings_; }

 private:
  IntMap ints_;
  StringMap strings_;
};

}  // namespace kelso
