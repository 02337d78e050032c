#pragma once

#include <map>

namespace orbitra {

/// Values under two keys: a dictionary of dictionaries, whose inner dictionary is made on first use of its outer key.
template <class K1, class K2, class V>
class MultiKeyDictionary {
 public:
  /// Makes the inner dictionary when there is none yet.
  std::map<K2, V>& operator[](const K1& key) { return values_[key]; }

  bool ContainsKey(const K1& key1, const K2& key2) const {
    const auto inner = values_.find(key1);
    return inner != values_.end() && inner->second.contains(key2);
  }
  bool ContainsKey(const K1& key) const { return values_.contains(key); }

  /// Outer keys, each with its dictionary.
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::map<K1, std::map<K2, V>> values_;
};

}  // namespace orbitra
